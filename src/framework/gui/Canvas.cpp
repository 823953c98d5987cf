#include "framework/gui/Canvas.h"

#include "framework/Unhandled.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::Invalidate(bool) { update(); }

void Canvas::SetBackdrop(PictureRef picture) {
  mBackdrop = std::move(picture);
  update();
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (mBackdrop) mBackdrop->Draw(painter, 0, 0);
  Unhandled::Guard([&] { Event_Paint(painter); });
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  bool handled = false;
  const QPoint at = event->position().toPoint();
  Unhandled::Guard([&] { handled = Event_MouseDown(at.x(), at.y()); });
  event->setAccepted(handled);
}
