#include "framework/gui/Separator.h"

#include <QResizeEvent>

Separator::Separator(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
}

void Separator::resizeEvent(QResizeEvent* event) {
  setFrameShape(event->size().width() >= event->size().height() ? QFrame::HLine : QFrame::VLine);
  QFrame::resizeEvent(event);
}
