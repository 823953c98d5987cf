// Program logins.
#include "app/gui/Features.h"

namespace Features {

Window* NewfrmAdminLoginList() {
  NotAvailable(QStringLiteral("Login administration"));
  return nullptr;
}

Window* NewfrmViewLoginTimes() {
  NotAvailable(QStringLiteral("The login history"));
  return nullptr;
}

bool SecuritySetupShowModal(mudtAdminUser* /*login*/, qint64 /*accessLevel*/) {
  NotAvailable(QStringLiteral("The login setup"));
  return false;
}

// Until program logins exist there are none to load: start-up goes on to the
// start window.
qint64 LoadProgramLogins() { return 0; }

}  // namespace Features
