#include "framework/gui/ProgramStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <initializer_list>

namespace {

// The pictures of the icon, from Qt's resources, read without looking for
// plugins; a null icon when none is there.
QIcon FromQtPictures(const QString& stem, std::initializer_list<int> sizes) {
  QIcon icon;
  for (int size : sizes) {
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1%2.png").arg(stem).arg(size));
    reader.setAutoDetectImageFormat(false);
    reader.setFormat("png");
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const {
  QIcon icon;
  if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
    const bool rightToLeft =
        option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    icon = FromQtPictures(rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-"),
                          {8, 16, 32});
  } else if (standardIcon == SP_ToolBarVerticalExtensionButton) {
    icon = FromQtPictures(QStringLiteral("toolbar-ext-v-"), {5, 10, 20});
  }
  return icon.isNull() ? QProxyStyle::standardIcon(standardIcon, option, widget) : icon;
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || bar == nullptr || !(bar->subControls & SC_ScrollBarSlider) ||
      baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionSlider rest = *bar;
  rest.subControls &= ~SC_ScrollBarSlider;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
  const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
  if (thumb.isEmpty() || bar->minimum == bar->maximum) return;
  const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
  const bool hovered = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_MouseOver);
  QColor fill = bar->palette.color(QPalette::Mid);
  if (hovered) fill = fill.darker(110);
  if (pressed) fill = fill.darker(125);
  if (!(bar->state & State_Enabled)) fill = bar->palette.color(QPalette::Disabled, QPalette::Mid);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(fill.darker(120));
  painter->setBrush(fill);
  painter->drawRoundedRect(QRectF(thumb).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
  painter->restore();
}
