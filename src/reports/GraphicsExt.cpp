#include "reports/GraphicsExt.h"

#include <QPainter>
#include <cmath>

namespace GraphicsExt {

void ScaleRectDown(qint64 maxWidth, qint64 maxHeight, qint64& width, qint64& height) {
  if (width <= maxWidth && height <= maxHeight) return;
  const double widthRatio = double(maxWidth) / double(width);
  const double heightRatio = double(maxHeight) / double(height);
  const double factor = heightRatio < widthRatio ? heightRatio : widthRatio;
  width = qint64(std::floor(double(width) * factor));
  height = qint64(std::floor(double(height) * factor));
}

QImage ScalePictureDown(const QImage& picture, qint64 maxWidth, qint64 maxHeight) {
  qint64 width = picture.width();
  qint64 height = picture.height();
  ScaleRectDown(maxWidth, maxHeight, width, height);
  if (width >= picture.width() && height >= picture.height()) return picture;
  QImage reduced(int(qMax<qint64>(1, width)), int(qMax<qint64>(1, height)), QImage::Format_ARGB32_Premultiplied);
  reduced.fill(Qt::transparent);
  QPainter painter(&reduced);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(0, 0, reduced.width(), reduced.height()), picture, picture.rect());
  return reduced;
}

}  // namespace GraphicsExt
