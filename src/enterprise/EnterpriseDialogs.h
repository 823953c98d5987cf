#pragma once

#include <QString>
#include <functional>

// What the enterprise start-up asks of the windows: the connection error
// dialog and whether the Control key is held. The program installs the
// real ones at start-up; without them the reason is shown as a plain
// message and taken as Quit, and no key counts as held.
namespace EnterpriseDialogs {

struct Hooks {
  // Shows the reason; true for Try Again, false for Quit.
  std::function<bool(const QString& reason)> ShowConnectionError;
  std::function<bool()> ControlKeyDown;
};

void Install(Hooks hooks);
bool ShowConnectionError(const QString& reason);
bool ControlKeyDown();

}  // namespace EnterpriseDialogs
