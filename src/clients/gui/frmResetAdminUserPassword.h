#pragma once

#include "framework/gui/Window.h"

#include <memory>

class clsDatabase;
class Label;
class Separator;
class TextField;
class xPushButton;
struct mudtAdminUser;

// Replaces the forgotten password of one login: the installation's reset
// code, which the administrator was shown when it was made, and the new
// password twice. A wrong code counts against the login attempt limit of
// that login, and while that holds OK is refused with the wait. All three
// entries mask what is typed and take at most the longest password.
class frmResetAdminUserPassword : public Window {
  Q_OBJECT
  // The database the window was opened on.
  clsDatabase& mDb;

public:
  explicit frmResetAdminUserPassword(clsDatabase& db);
  ~frmResetAdminUserPassword() override;

  // Shows the dialog modally for the login; true once its new password is
  // stored, false when cancelled. Without a login it closes at once: false.
  bool ShowModal(std::shared_ptr<mudtAdminUser> login);

  void cmdOK_Action();
  void cmdCancel_Action();

  // The login whose password is reset.
  std::shared_ptr<mudtAdminUser> AdminUser;
  // True once the new password is stored.
  bool Response() const { return *mResponse; }

  Label* lblMessage() const { return mlblMessage; }
  TextField* cnResetCode() const { return mcnResetCode; }
  Label* lblUserName() const { return mlblUserName; }
  xPushButton* cmdOK() const { return mcmdOK; }
  xPushButton* cmdCancel() const { return mcmdCancel; }
  Separator* Separator1() const { return mSeparator1; }
  TextField* cnPassword() const { return mcnPassword; }
  Label* lblNewPassword() const { return mlblNewPassword; }
  TextField* cnConfirmPassword() const { return mcnConfirmPassword; }
  Label* lblConfirmNewPassword() const { return mlblConfirmNewPassword; }

protected:
  void Event_Open() override;

private:
  // Outlives the window, which deletes itself as it closes.
  std::shared_ptr<bool> mResponse = std::make_shared<bool>(false);

  Label* mlblMessage = nullptr;
  TextField* mcnResetCode = nullptr;
  Label* mlblUserName = nullptr;
  xPushButton* mcmdOK = nullptr;
  xPushButton* mcmdCancel = nullptr;
  Separator* mSeparator1 = nullptr;
  TextField* mcnPassword = nullptr;
  Label* mlblNewPassword = nullptr;
  TextField* mcnConfirmPassword = nullptr;
  Label* mlblConfirmNewPassword = nullptr;
};
