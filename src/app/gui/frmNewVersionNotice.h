#pragma once

#include "framework/gui/Window.h"

#include <memory>

class Label;
class clsVersionCheck;
class xPushButton;

// The modal notice of a newer published build: download it, be reminded in
// a week, or never hear of this build again. The three buttons are the only
// way out; each records its choice through the check and closes the window.
class frmNewVersionNotice : public Window {
  Q_OBJECT
public:
  frmNewVersionNotice();
  ~frmNewVersionNotice() override;

  // Keeps the check and shows the window modally until a button closes it.
  void ShowModal(std::shared_ptr<clsVersionCheck> check);

  void cnUpdate_Action();
  void cnRemindLater_Action();
  void cnSkipVersion_Action();

  // The check being announced.
  std::shared_ptr<clsVersionCheck> Version;

  Label* Label1 = nullptr;
  xPushButton* cnUpdate = nullptr;
  xPushButton* cnRemindLater = nullptr;
  xPushButton* cnSkipVersion = nullptr;

protected:
  void Event_Open() override;
};
