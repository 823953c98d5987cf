#pragma once

#include "framework/Picture.h"
#include "reports/ContextGraphics.h"
#include "reports/PDFGraphics.h"
#include "support/PdfTools.h"

#include <QImage>
#include <QTemporaryDir>
#include <memory>

// A drawing surface under test and a way to see what it drew: a white
// picture read back directly, or a PDF page rendered at one pixel a point.
class SurfaceTarget {
public:
  virtual ~SurfaceTarget() = default;
  virtual const char* Name() const = 0;
  virtual AbstractGraphics& G() = 0;
  virtual QImage Render() = 0;
  virtual bool IsPdf() const = 0;
};

class PictureTarget : public SurfaceTarget {
public:
  PictureTarget(qint64 width, qint64 height)
      : mPicture(std::make_shared<Picture>(width, height, 32)), mSurface(ContextGraphics::OfPicture(mPicture)) {}
  const char* Name() const override { return "picture"; }
  AbstractGraphics& G() override { return *mSurface; }
  QImage Render() override { return mPicture->Image().convertToFormat(QImage::Format_RGB32); }
  bool IsPdf() const override { return false; }

private:
  PictureRef mPicture;
  std::shared_ptr<ContextGraphics> mSurface;
};

class PdfTarget : public SurfaceTarget {
public:
  PdfTarget(qint64 width, qint64 height) : mPdf(width, height) {}
  const char* Name() const override { return "PDF page"; }
  AbstractGraphics& G() override { return mPdf; }
  QImage Render() override {
    const QString path = mFolder.filePath(QStringLiteral("surface.pdf"));
    mPdf.SavePDF(path);
    return PdfTools::Render(path, 1);
  }
  bool IsPdf() const override { return true; }
  PDFGraphics& Pdf() { return mPdf; }
  QString Folder() const { return mFolder.path(); }

private:
  QTemporaryDir mFolder;
  PDFGraphics mPdf;
};

// Both kinds of surface, fresh, of the size.
inline std::vector<std::unique_ptr<SurfaceTarget>> BothTargets(qint64 width, qint64 height) {
  std::vector<std::unique_ptr<SurfaceTarget>> targets;
  targets.push_back(std::make_unique<PictureTarget>(width, height));
  targets.push_back(std::make_unique<PdfTarget>(width, height));
  return targets;
}

// The bounds of the pixels darker than mid grey inside the area (the whole
// image when none is given); a null rectangle when there are none.
inline QRect Ink(const QImage& image, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  area = area.intersected(image.rect());
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}
