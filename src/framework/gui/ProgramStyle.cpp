#include "framework/gui/ProgramStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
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
