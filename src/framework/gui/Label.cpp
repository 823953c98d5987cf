#include "framework/gui/Label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void Label::SetText(const QString& text) {
  setText(text);
  UpdateTip();
}

void Label::SetElide(Qt::TextElideMode mode) {
  mElide = mode;
  UpdateTip();
  update();
}

void Label::SetShrinkTo(qreal minimumPointSize) {
  mShrinkTo = minimumPointSize;
  UpdateTip();
  update();
}

QFont Label::ShownFont() const {
  QFont shown = font();
  if (mShrinkTo <= 0 || wordWrap()) return shown;
  // The floor is in the font's own unit: points, or pixels for a font sized so.
  const bool inPixels = shown.pointSizeF() <= 0;
  const int width = contentsRect().width();
  while (QFontMetrics(shown).horizontalAdvance(text()) > width) {
    const qreal smaller = (inPixels ? shown.pixelSize() : shown.pointSizeF()) - 1;
    if (smaller < mShrinkTo) break;
    if (inPixels) {
      shown.setPixelSize(int(smaller));
    } else {
      shown.setPointSizeF(smaller);
    }
  }
  return shown;
}

QString Label::ShownText() const {
  if (mElide == Qt::ElideNone) return text();
  const QFontMetrics metrics(ShownFont());
  const QRect room = contentsRect();
  if (!wordWrap()) return metrics.elidedText(text(), mElide, room.width());
  // A wrapped text is shortened until its lines fit the label's height (and
  // a word longer than a line fits its width).
  const auto fits = [&](const QString& candidate) {
    const QRect needed = metrics.boundingRect(room, int(alignment()) | Qt::TextWordWrap, candidate);
    return needed.height() <= room.height() && needed.width() <= room.width();
  };
  if (fits(text())) return text();
  const int lines = std::max(1, room.height() / std::max(1, metrics.lineSpacing()));
  const int step = std::max(1, room.width() / 8);
  for (int budget = room.width() * lines; budget > 0; budget -= step) {
    const QString candidate = metrics.elidedText(text(), mElide, budget);
    if (fits(candidate)) return candidate;
  }
  return QString(QChar(0x2026));
}

void Label::paintEvent(QPaintEvent* event) {
  if (!Fitted()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(ShownFont());
  const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
  style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), ShownText(), foregroundRole());
}

void Label::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  UpdateTip();
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) UpdateTip();
}

void Label::UpdateTip() {
  // A tooltip set by the window itself is left alone.
  if (!mOwnTip && !toolTip().isEmpty()) return;
  const bool shortened = Fitted() && ShownText() != text();
  setToolTip(shortened ? text() : QString());
  mOwnTip = shortened;
}
