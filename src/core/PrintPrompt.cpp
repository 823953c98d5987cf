#include "core/PrintPrompt.h"

namespace PrintPrompt {

iPrintJob::~iPrintJob() = default;
iPrinter::~iPrinter() = default;

namespace {

class NoPrinter : public iPrinter {
public:
  std::unique_ptr<iPrintJob> OpenPrinter(const PrinterSetup&, bool) override { return nullptr; }
};

std::shared_ptr<iPrinter>& Installed() {
  static std::shared_ptr<iPrinter> printer;
  return printer;
}

}  // namespace

std::shared_ptr<iPrinter> Install(std::shared_ptr<iPrinter> printer) {
  std::swap(Installed(), printer);
  return printer;
}

iPrinter& Current() {
  static NoPrinter none;
  return Installed() ? *Installed() : none;
}

}  // namespace PrintPrompt
