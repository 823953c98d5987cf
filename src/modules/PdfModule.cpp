// The PDF module: what the program asks of Qt Pdf, loaded only when first
// needed.
#include "framework/gui/PdfModule.h"

#include <QPdfDocument>

namespace {

class QtPdfFile final : public iPdfFile {
public:
  bool Load(const QString& path) {
    return mDocument.load(path) == QPdfDocument::Error::None && mDocument.pageCount() >= 1;
  }

  int PageCount() const override { return mDocument.pageCount(); }
  QSizeF PagePointSize(int page) const override { return mDocument.pagePointSize(page); }
  QImage Render(int page, QSize pixels) override { return mDocument.render(page, pixels); }

private:
  QPdfDocument mDocument;
};

class QtPdfModule final : public iPdfModule {
public:
  std::unique_ptr<iPdfFile> Open(const QString& path) override {
    auto file = std::make_unique<QtPdfFile>();
    if (!file->Load(path)) return nullptr;
    return file;
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT void* AlimoraPdfModule() {
  static QtPdfModule module;
  return static_cast<iPdfModule*>(&module);
}
