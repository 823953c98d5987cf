#include "framework/gui/Canvas.h"

#include "framework/Unhandled.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::Invalidate(bool) { update(); }

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Unhandled::Guard([&] { Event_Paint(painter); });
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  bool handled = false;
  const QPoint at = event->position().toPoint();
  Unhandled::Guard([&] { handled = Event_MouseDown(at.x(), at.y()); });
  event->setAccepted(handled);
}
