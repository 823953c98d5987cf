// The client list, the client profile window and the diet wizard.
#include "app/Features.h"

namespace Features {

Window* NewfrmUserList() {
  NotAvailable(QStringLiteral("The client list"));
  return nullptr;
}

baseWindow* NewfrmUser() {
  NotAvailable(QStringLiteral("The client profile window"));
  return nullptr;
}

Window* NewfrmDietWizard(bool /*isNew*/, bool /*second*/) {
  NotAvailable(QStringLiteral("The diet wizard"));
  return nullptr;
}

}  // namespace Features
