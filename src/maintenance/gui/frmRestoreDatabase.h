#pragma once

#include "framework/gui/Window.h"

class Label;
class xPushButton;

// Replaces the database in use with a backup the user picks: the other
// windows close, the file in use is archived under a dated name beside it,
// the backup is copied in its place, and the program quits so that the next
// start opens the restored file.
class frmRestoreDatabase : public Window {
  Q_OBJECT
public:
  frmRestoreDatabase();
  ~frmRestoreDatabase() override;

  void cnRestore_Action();
  void cnCancel_Action();
  void RestoreBackup();
  // True when every other window (the toolbar apart) has closed.
  bool RestoreBackup_CloseWindows();

  Label* cnMessage() const { return mcnMessage; }
  xPushButton* cnCancel() const { return mcnCancel; }
  xPushButton* cnRestore() const { return mcnRestore; }

protected:
  void Event_Open() override;

private:
  Label* mcnMessage = nullptr;
  xPushButton* mcnCancel = nullptr;
  xPushButton* mcnRestore = nullptr;
};
