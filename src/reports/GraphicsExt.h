#pragma once

#include <QImage>

// Reducing pictures to fit a box, keeping their proportions; a picture is
// never enlarged.
namespace GraphicsExt {

// Reduces width and height in place to fit maxWidth x maxHeight by the
// smaller of the two ratios, each side rounded down; a size that fits is
// left alone.
void ScaleRectDown(qint64 maxWidth, qint64 maxHeight, qint64& width, qint64& height);
// The picture reduced to fit, drawn smoothly into a new picture; the picture
// itself when it already fits. A side that would round down to nothing
// keeps one pixel.
QImage ScalePictureDown(const QImage& picture, qint64 maxWidth, qint64 maxHeight);

}  // namespace GraphicsExt
