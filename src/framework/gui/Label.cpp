#include "framework/gui/Label.h"

#include <QPainter>
#include <QStyle>

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void Label::SetElide(Qt::TextElideMode mode) {
  mElide = mode;
  update();
}

QString Label::ShownText() const {
  if (mElide == Qt::ElideNone || wordWrap()) return text();
  return fontMetrics().elidedText(text(), mElide, contentsRect().width());
}

void Label::paintEvent(QPaintEvent* event) {
  if (mElide == Qt::ElideNone || wordWrap()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), ShownText(),
                        foregroundRole());
}
