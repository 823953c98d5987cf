#pragma once

#include <QtGlobal>

struct _HPDF_Dict_Rec;

// A picture embedded in a PDF document. A handle: the document owns the
// image.
class PDFImage {
public:
  PDFImage() = default;
  PDFImage(_HPDF_Dict_Rec* image, qint64 width, qint64 height) : mImage(image), mWidth(width), mHeight(height) {}

  qint64 Width() const { return mWidth; }
  qint64 Height() const { return mHeight; }
  _HPDF_Dict_Rec* Handle() const { return mImage; }

private:
  _HPDF_Dict_Rec* mImage = nullptr;
  qint64 mWidth = 0;
  qint64 mHeight = 0;
};
