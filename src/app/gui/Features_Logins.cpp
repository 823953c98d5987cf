// Program logins.
#include "app/gui/Features.h"

#include "clients/clsAdminList.h"
#include "clients/gui/frmAdminLoginList.h"
#include "clients/gui/frmSecuritySetup.h"
#include "clients/gui/frmViewLoginTimes.h"

namespace Features {

Window* NewfrmAdminLoginList() { return new frmAdminLoginList; }

Window* NewfrmViewLoginTimes() { return new frmViewLoginTimes; }

bool SecuritySetupShowModal(const mudtAdminUser* login, qint64 accessLevel) {
  return (new frmSecuritySetup)->ShowModal(login, accessLevel);
}

qint64 LoadProgramLogins() {
  clsAdminList logins;
  logins.DeleteLogins();
  logins.GetAdminList();
  return logins.Count();
}

}  // namespace Features
