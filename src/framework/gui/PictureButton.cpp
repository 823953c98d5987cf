#include "framework/gui/PictureButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) { setFocusPolicy(Qt::NoFocus); }

void PictureButton::SetIcon(const PictureRef& icon) {
  mIcon = icon;
  update();
}

QSize PictureButton::sizeHint() const { return size(); }

void PictureButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const QSizeF iconSize = mIcon ? QSizeF(mIcon->Width(), mIcon->Height()) : QSizeF(0, 0);
  const int shift = isDown() ? 1 : 0;
  QRectF iconRect;
  QRectF textRect;
  const QFontMetrics metrics(font());
  if (IconAlign == 0) {
    iconRect = QRectF(IconDeltaX, (height() - iconSize.height()) / 2, iconSize.width(), iconSize.height());
    const double textLeft = iconRect.right() + (mIcon ? CaptionDeltaX : IconDeltaX);
    textRect = QRectF(textLeft, 0, width() - textLeft - 4, height());
  } else {
    iconRect = QRectF((width() - iconSize.width()) / 2, IconDeltaY, iconSize.width(), iconSize.height());
    const double textTop = mIcon ? iconRect.bottom() + 4 : 0;
    textRect = QRectF(4, textTop, width() - 8, mIcon ? metrics.height() + 2 : height());
  }
  iconRect.translate(shift, shift);
  textRect.translate(shift, shift);

  if (mIcon) {
    painter.save();
    if (!isEnabled()) painter.setOpacity(0.4);
    mIcon->Draw(painter, iconRect.x(), iconRect.y());
    painter.restore();
  }
  const Qt::Alignment horizontal = CaptionAlign == 0   ? Qt::AlignLeft
                                   : CaptionAlign == 1 ? Qt::AlignRight
                                                       : Qt::AlignHCenter;
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(textRect, int((IconAlign == 0 ? Qt::AlignLeft : horizontal) | Qt::AlignVCenter), text());
}
