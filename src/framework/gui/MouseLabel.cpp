#include "framework/gui/MouseLabel.h"

#include <QMouseEvent>

MouseLabel::MouseLabel(QWidget* parent) : Label(parent) {}

void MouseLabel::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  mGestureClaimed = MouseDown && MouseDown(at.x(), at.y());
  if (!mGestureClaimed) Label::mousePressEvent(event);
}

void MouseLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (!mGestureClaimed) {
    Label::mouseReleaseEvent(event);
    return;
  }
  mGestureClaimed = false;
  const QPoint at = event->position().toPoint();
  if (MouseUp) MouseUp(at.x(), at.y());
}
