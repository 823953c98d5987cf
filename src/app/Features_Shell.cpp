// The start windows, the login window, the toolbar window and the display
// options of the shell.
#include "app/Features.h"

#include "app/frmToolbarMac.h"

namespace Features {

// No start window yet: start-up goes straight on to the toolbar.
Window* NewfrmMainMenu() { return nullptr; }
Window* NewfrmMainMenuClient() { return nullptr; }

Window* NewfrmLogin() {
  NotAvailable(QStringLiteral("The login window"));
  return nullptr;
}

baseWindow* NewfrmToolbarMac() { return new frmToolbarMac; }

Window* NewfrmDisplayOptions() {
  NotAvailable(QStringLiteral("Display Options"));
  return nullptr;
}

}  // namespace Features
