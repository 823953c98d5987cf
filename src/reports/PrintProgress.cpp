#include "reports/PrintProgress.h"

namespace PrintProgress {

iPrintProgress::~iPrintProgress() = default;

namespace {

class Silent : public iPrintProgress {
public:
  void SetTotalPages(qint64) override {}
  bool SetCurrentPage(qint64) override { return false; }
  void Close() override {}
};

Factory& Installed() {
  static Factory factory;
  return factory;
}

}  // namespace

Factory Install(Factory factory) {
  std::swap(Installed(), factory);
  return factory;
}

std::unique_ptr<iPrintProgress> Open(bool pdfMode) {
  if (Installed()) {
    if (std::unique_ptr<iPrintProgress> progress = Installed()(pdfMode)) return progress;
  }
  return std::make_unique<Silent>();
}

}  // namespace PrintProgress
