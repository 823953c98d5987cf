#pragma once

#include "core/Variant.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class Picture;
using PictureRef = std::shared_ptr<Picture>;
class QPainter;
class QPaintDevice;

// The drawing surface of a picture: the current colour, text size and
// weight, pen size, scale and anti-alias mode, and the drawing operations.
// Text sizes count in points, and a point is one pixel of a standard
// density picture (72 pixels per inch), so drawing looks alike on every
// platform. Each operation paints at once.
class Graphics {
public:
  explicit Graphics(QPaintDevice* device);

  QColor ForeColor = Qt::black;
  double TextSize = 0;  // 0: the platform's default size
  bool Bold = false;
  qint64 PenWidth = 1;
  qint64 PenHeight = 1;
  double ScaleX = 1;
  double ScaleY = 1;
  qint64 AntiAliasMode = 0;  // 2: high-quality scaling of pictures

  void FillRect(double x, double y, double width, double height);
  // Makes the rectangle fully transparent (white where the picture has no
  // alpha channel).
  void ClearRect(double x, double y, double width, double height);
  void DrawLine(double x1, double y1, double x2, double y2);
  // Draws the text on one line with its baseline at y.
  void DrawString(const QString& text, double x, double y);
  double StringWidth(const QString& text) const;
  // The height of the text wrapped to the width.
  double StringHeight(const QString& text, double wrapWidth) const;
  // Draws the picture at its natural size (its size in points).
  void DrawPicture(const Picture& picture, double x, double y);
  // Draws the part (sx, sy, sw, sh) of the picture, in its pixels, into the
  // rectangle (x, y, width, height).
  void DrawPicture(const Picture& picture, double x, double y, double width, double height, double sx, double sy,
                   double sw, double sh);

  QFont Font() const;

private:
  void Prepare(QPainter& painter) const;

  QPaintDevice* mDevice;
};

// The framework's picture: pixels of a bit depth with a horizontal and a
// vertical resolution in pixels per inch (72 standard, 144 double, 216
// triple density), and transparency either as an alpha channel or as a mask
// picture in which black is opaque and white transparent. A picture without
// an alpha channel makes itself an opaque mask when first asked for one, so
// it always counts as having a mask.
//
// A multi-resolution picture holds several bitmaps of one image at
// different densities under one size in points; drawing takes the bitmap
// that suits the display.
class Picture : public Object {
public:
  // A transparent picture with an alpha channel.
  Picture(qint64 width, qint64 height);
  // A white picture without an alpha channel of the bit depth (32, 24, 16,
  // 8 or 1); raises a RuntimeException for a depth it cannot make.
  Picture(qint64 width, qint64 height, qint64 depth);
  // The image as it is; it has an alpha channel when the image has one.
  explicit Picture(QImage image);
  ~Picture() override;

  // The picture in a file; none when the file is not a picture.
  static PictureRef Open(const QString& path);
  // A multi-resolution picture of the size in points from its bitmaps,
  // densest first. Raises a RuntimeException when a bitmap's size is not a
  // whole multiple of the size in points.
  static PictureRef MultiResolution(qint64 width, qint64 height, const std::vector<PictureRef>& bitmaps);

  // Pixels; points for a multi-resolution picture.
  qint64 Width() const;
  qint64 Height() const;
  // 0 for a multi-resolution picture or an empty image.
  qint64 Depth() const;
  bool HasAlphaChannel() const;

  double HorizontalResolution() const { return mHorizontalResolution; }
  double VerticalResolution() const { return mVerticalResolution; }
  void SetHorizontalResolution(double pixelsPerInch) { mHorizontalResolution = pixelsPerInch; }
  void SetVerticalResolution(double pixelsPerInch) { mVerticalResolution = pixelsPerInch; }

  // The mask: none for a picture with an alpha channel; otherwise the mask
  // it has, made opaque when it has none yet.
  PictureRef Mask();
  // Takes the mask's pixels (scaled to this picture's size) as the mask;
  // on a picture with an alpha channel they scale its alpha instead.
  void ApplyMask(const Picture& mask);

  // The surface that draws into the pixels; raises for a multi-resolution
  // picture.
  Graphics& GetGraphics();
  const QImage& Image() const { return mImage; }
  // The pixels with the mask applied as transparency.
  QImage Composed() const;

  bool IsMultiResolution() const { return !mBitmaps.empty(); }
  qint64 ImageCount() const { return qint64(mBitmaps.size()); }
  PictureRef IndexedImage(qint64 index) const;

  // Draws the picture at its size in points, the bitmap that suits the
  // painter's pixel density for a multi-resolution picture.
  void Draw(QPainter& painter, double x, double y) const;

  // Writes the picture as a PNG file carrying its resolution.
  bool SavePng(const QString& path) const;

private:
  Picture() = default;

  QImage mImage;
  std::unique_ptr<QImage> mMask;
  std::unique_ptr<Graphics> mGraphics;
  double mHorizontalResolution = 72;
  double mVerticalResolution = 72;
  std::vector<PictureRef> mBitmaps;  // a multi-resolution picture's bitmaps
  qint64 mPointWidth = 0;
  qint64 mPointHeight = 0;
};
