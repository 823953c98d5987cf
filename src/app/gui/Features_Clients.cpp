// The client list, the client profile window and the diet wizard.
#include "app/gui/Features.h"

#include "app/basMain.h"
#include "clients/clsUser.h"
#include "clients/gui/frmUser.h"
#include "clients/gui/frmUserList.h"
#include "core/MessageStrings.h"

#include <QApplication>

namespace Features {

Window* NewfrmUserList() { return new frmUserList; }

baseWindow* NewfrmUser() {
  // The profile shows the current client; without one there is nothing to show.
  const std::shared_ptr<clsUser> user = basMain::User();
  if (!user) {
    QApplication::beep();
    MessageStrings::MessageBoxAL(QStringLiteral("You must open a user first."));
    return nullptr;
  }
  return new frmUser(user->UserID);
}

Window* NewfrmDietWizard(bool /*isNew*/, bool /*second*/) {
  NotAvailable(QStringLiteral("The diet wizard"));
  return nullptr;
}

baseWindow* NewfrmUserOf(qint64 userID) { return new frmUser(userID); }

}  // namespace Features
