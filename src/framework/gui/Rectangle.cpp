#include "framework/gui/Rectangle.h"

#include <QPainter>

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Rectangle::SetFillColor(const QColor& color) {
  mFillColor = color;
  update();
}

void Rectangle::SetBorderWidth(qint64 width) {
  mBorderWidth = qMax<qint64>(0, width);
  update();
}

void Rectangle::SetBorderColor(const QColor& color) {
  mBorderColor = color;
  update();
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), mFillColor);
  if (mBorderWidth <= 0) return;
  QPen pen(mBorderColor);
  pen.setWidth(int(mBorderWidth));
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // The pen is centred on the outline: half its width in from each edge,
  // so the border lies wholly inside the control on all four sides.
  const double half = double(mBorderWidth) / 2.0;
  painter.drawRect(QRectF(half, half, width() - double(mBorderWidth), height() - double(mBorderWidth)));
}
