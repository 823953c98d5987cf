// The about, support and glycemic index windows.
#include "app/Features.h"

namespace Features {

Window* NewfrmAbout() {
  NotAvailable(QStringLiteral("About"));
  return nullptr;
}

Window* NewfrmTechSupport() {
  NotAvailable(QStringLiteral("Support"));
  return nullptr;
}

baseWindow* NewfrmGlycemic() {
  NotAvailable(QStringLiteral("The glycemic table"));
  return nullptr;
}

}  // namespace Features
