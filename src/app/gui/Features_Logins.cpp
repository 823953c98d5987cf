// Program logins.
#include "app/gui/Features.h"

#include "clients/clsAdminList.h"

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

qint64 LoadProgramLogins() {
  clsAdminList logins;
  logins.DeleteLogins();
  logins.GetAdminList();
  return logins.Count();
}

}  // namespace Features
