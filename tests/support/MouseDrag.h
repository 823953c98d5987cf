#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

// A press of the left button at a point of the widget, the pointer moved 40
// pixels to the right with the button held, and the release: what starts a
// drag by the mouse. QTest's own moves carry no button.
inline void PressAndMove(QWidget* widget, const QPoint& at) {
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  for (int step = 4; step <= 40; step += 4) {
    const QPointF to(at + QPoint(step, 0));
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at + QPoint(40, 0));
}
