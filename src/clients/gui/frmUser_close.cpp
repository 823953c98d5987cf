// The profile's menus and toolbar, deleting the client, and closing the
// client's windows with the profile.
#include "clients/gui/frmUser.h"

#include "app/basMain.h"
#include "app/gui/basMain_Main.h"
#include "app/gui/basMain_Windows.h"
#include "app/gui/mdiMain.h"
#include "clients/clsUser.h"
#include "clients/clsUserList.h"
#include "core/CommonDialogs.h"
#include "core/MessageStrings.h"
#include "ui/MenuItemExt.h"
#include "ui/xPushButton.h"

#include <QCoreApplication>
#include <QPointer>

using basMain::ButtonStatusEnum;

namespace {

constexpr ButtonStatusEnum E = ButtonStatusEnum::Enabled;
constexpr ButtonStatusEnum D = ButtonStatusEnum::Disabled;
constexpr ButtonStatusEnum H = ButtonStatusEnum::Hidden;

bool IsTemplate(const std::shared_ptr<clsUser>& user) { return user && user->Master; }

}  // namespace

void frmUser::AddMenuHandlers() {
  AddMenuHandler(QStringLiteral("menuDeleteCurrentUser"), [this] { return menuDeleteCurrentUser_Action(); });
}

bool frmUser::menuDeleteCurrentUser_Action() {
  Delete();
  return true;
}

void frmUser::OnEnableMenuItems() {
  const bool canDelete = CanDelete();
  const bool offered = basMain::VersionAL() == basMain::VersionEnum::Tier1 && canDelete;
  MenuItemExt::MenuEnableItemByName(QStringLiteral("menuDeleteData"), offered);
  MenuItemExt::MenuEnableItemByName(QStringLiteral("menuDeleteCurrentUser"), offered);
}

bool frmUser::CanDelete() { return baseUserDataWindow::CanDelete() && !CanSave(); }

void frmUser::UpdateToolbar() {
  if (IsTemplate(mUser)) {
    mdiMain::EnableStandardToolbarOptions(H, H, H, H, H);
    mdiMain::EnableDietWizardToolbarButtons(E, D, E);
    mdiMain::EnableAdditionalToolbarButtons(D, D, D, E, E, E, E, D, 0, H, E);
    return;
  }
  if (CanSave()) {
    mdiMain::EnableStandardToolbarOptions(H, E, E, H, D);
  } else {
    mdiMain::EnableStandardToolbarOptions(H, D, D, H, basMain::VersionAL() == basMain::VersionEnum::Tier1 ? E : H);
  }
  mdiMain::EnableDietWizardToolbarButtons(E, E, E);
  mdiMain::EnableAdditionalToolbarButtons(E, E, E, E, E, E, E, E, 0, E, E);
}

void frmUser::Delete() {
  try {
    const std::shared_ptr<clsUser> user = mUser;
    if (IsTemplate(user)) {
      MessageStrings::MessageBoxAL(QStringLiteral("This user is a master template. It cannot be deleted."));
      return;
    }
    if (!user) return;
    if (CommonDialogs::OCDialog(QStringLiteral("WARNING"),
                                QStringLiteral("Are you sure you wish to delete the Current User?"), QString(),
                                0) != 1) {
      return;
    }
    if (!CloseRelatedForms()) {
      MessageStrings::MessageBoxAL(
          QStringLiteral("The user could not be deleted because there are open forms for the user which cannot be "
                         "closed. Usually this is because of an invalid entry on the form."));
      return;
    }
    clsUserList list(mDb);
    const QString status = list.DeleteUser(user->UserID);
    if (status != QStringLiteral("OK")) {
      MessageStrings::MessageBoxLinesAL(QStringLiteral("Cannot Delete"), status);
      return;
    }
    // Nothing may go on using the deleted client: no current client, and
    // the profile closes without offering to save it.
    const std::shared_ptr<clsUser> current = basMain::User();
    if (current && current->UserID == user->UserID) basMain::MakeCurrentClient(nullptr, this);
    mbolFormChanged = false;
    Close();
    basMain::RefreshfrmUserServices();
  } catch (...) {
    mbolFormChanged = false;
    Close();
    throw;
  }
}

// Another profile (the one opening after it) is not hers to close.
bool frmUser::CloseRelatedForms() { return basMain::CloseClientWindows(this, false); }

bool frmUser::Event_CancelClose(bool) {
  // A profile whose client never loaded has nothing to save, and the
  // windows of the current client are not its own.
  if (!mbolLoaded) return false;
  if (!IsFormChangeable()) return true;
  return !CloseRelatedForms();
}

void frmUser::OnActivate() {
  mdiMain::CustomizeToolbar(QStringLiteral("User"), QString());
  if (mbolRefresh) LoadForm();
  UpdateToolbar();
}

void frmUser::OnClose() {
  mdiMain::EnableStandardToolbarOptions(H, H, H, H, H);
  // A window still working on the client (her reports) keeps her buttons, as
  // it keeps her menu items.
  const ButtonStatusEnum client = basMain::ClientWindowOpen(this) ? E : D;
  mdiMain::EnableAdditionalToolbarButtons(client, client, client, client, E, client, client, client, 0, client, client);
}

void frmUser::btnclose_Action() { Close(); }
