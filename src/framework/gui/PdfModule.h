#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

// A PDF file read by the PDF module (alimora_pdf, over Qt Pdf).
class iPdfFile {
public:
  virtual ~iPdfFile() = default;
  virtual int PageCount() const = 0;
  // The size of a page (counted from 0) in points.
  virtual QSizeF PagePointSize(int page) const = 0;
  // The page as a picture of that many pixels.
  virtual QImage Render(int page, QSize pixels) = 0;
};

// What the PDF module offers. Its entry point "AlimoraPdfModule" returns the
// one instance.
class iPdfModule {
public:
  // The file, or nullptr when it cannot be read as a PDF of at least one page.
  virtual std::unique_ptr<iPdfFile> Open(const QString& path) = 0;

protected:
  ~iPdfModule() = default;
};

namespace PdfModule {

// The module, loaded at the first call; raises when it cannot be loaded.
iPdfModule& Loaded();

}  // namespace PdfModule
