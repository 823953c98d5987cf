#pragma once

#include "framework/gui/Window.h"

#include <memory>

class clsDatabase;
class Label;
class MouseLabel;
class Separator;
class TextField;
class Timer;
class clsAdminList;
class xPushButton;

// The login that guards the start of edition 1 while program logins exist.
// A valid user name and password are recorded in the login history, become
// the logged-in login (basMain::mobjAdmin) and open the start window; Cancel
// quits the program. Failed attempts count against the limit of
// LoginAttempts for the user name typed: while it holds for that name, OK is
// refused with the wait. The password entry takes at most the longest
// password (mudtAdminUser::kMaxPasswordLength). A double click
// on the Password label opens the password reset of the login named in User
// Name.
class frmLogin : public Window {
  Q_OBJECT
  // The database the window was opened on.
  clsDatabase& mDb;

public:
  explicit frmLogin(clsDatabase& db);
  ~frmLogin() override;

  // Replaces the window's list of logins with a newly loaded one.
  void LoadAdminList();
  // The reset dialog for the login named in User Name; nothing for an empty
  // name or one that names no login.
  void ResetPassword();

  void cmdOK_Action();
  void cmdCancel_Action();
  // True when the click completes a double click: the reset then opens from
  // the timer, outside the mouse handler.
  bool lblPassword_MouseDown(int x, int y);
  void cnResetPassword_Action();

  Label* lblUserName() const { return mlblUserName; }
  TextField* txtUserName() const { return mtxtUserName; }
  MouseLabel* lblPassword() const { return mlblPassword; }
  TextField* txtPassword() const { return mtxtPassword; }
  xPushButton* cmdOK() const { return mcmdOK; }
  xPushButton* cmdCancel() const { return mcmdCancel; }
  Separator* Separator1() const { return mSeparator1; }
  Timer* cnResetPassword() const { return mcnResetPassword; }

  // The window's own list of every login.
  std::unique_ptr<clsAdminList> AdminList;

protected:
  void Event_Open() override;

private:
  Label* mlblUserName = nullptr;
  TextField* mtxtUserName = nullptr;
  MouseLabel* mlblPassword = nullptr;
  TextField* mtxtPassword = nullptr;
  xPushButton* mcmdOK = nullptr;
  xPushButton* mcmdCancel = nullptr;
  Separator* mSeparator1 = nullptr;
  Timer* mcnResetPassword = nullptr;
};
