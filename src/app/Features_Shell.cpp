// The start windows, the login window, the toolbar window and the display
// options of the shell.
#include "app/Features.h"

#include "app/frmDisplayOptions.h"
#include "app/frmMainMenu.h"
#include "app/frmMainMenuClient.h"
#include "app/frmToolbarMac.h"

namespace Features {

Window* NewfrmMainMenu() { return new frmMainMenu; }
Window* NewfrmMainMenuClient() { return new frmMainMenuClient; }

Window* NewfrmLogin() {
  NotAvailable(QStringLiteral("The login window"));
  return nullptr;
}

baseWindow* NewfrmToolbarMac() { return new frmToolbarMac; }

Window* NewfrmDisplayOptions() { return new frmDisplayOptions; }

}  // namespace Features
