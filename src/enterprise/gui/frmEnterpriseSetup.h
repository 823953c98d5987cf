#pragma once

#include "framework/gui/Window.h"

#include <memory>

class Label;
class PushButton;
class Separator;
class TextField;

// The enterprise server's address and port, stored as the preferences
// "EnterpriseServerAddress" and "EnterpriseServerPort". Save is enabled
// only while both are valid; a scheme typed in front of the address is
// dropped, and a port typed into it refused.
class frmEnterpriseSetup : public Window {
  Q_OBJECT
public:
  frmEnterpriseSetup();
  ~frmEnterpriseSetup() override;

  // Shows the dialog modally with the values given; true when saved.
  bool ShowModal(const QString& address, qint64 port);
  // The same with the stored values, or 127.0.0.1 and 8082 where none is usable.
  bool ShowModal();

  bool FormIsValid() const;
  // On the first rule that fails shows its message when asked; false then.
  bool FormIsValidWithAlert(bool showAlert) const;
  // Checks the entries (with messages) and stores the address and port in
  // the preferences and the preferences file; true when both were stored.
  bool FormSave();
  void EnableControls();

  void cnSave_Action();
  void cnCancel_Action();

  Label* Label1() const { return mLabel1; }
  TextField* cnAddress() const { return mcnAddress; }
  Label* cnAddressNote() const { return mcnAddressNote; }
  Label* Label2() const { return mLabel2; }
  TextField* cnPort() const { return mcnPort; }
  Label* cnAddressNote1() const { return mcnAddressNote1; }
  Separator* Separator1() const { return mSeparator1; }
  PushButton* cnSave() const { return mcnSave; }
  PushButton* cnCancel() const { return mcnCancel; }

protected:
  void Event_Open() override;

private:
  // Outlives the window, which deletes itself as it closes.
  std::shared_ptr<bool> mSaved = std::make_shared<bool>(false);

  Label* mLabel1 = nullptr;
  TextField* mcnAddress = nullptr;
  Label* mcnAddressNote = nullptr;
  Label* mLabel2 = nullptr;
  TextField* mcnPort = nullptr;
  Label* mcnAddressNote1 = nullptr;
  Separator* mSeparator1 = nullptr;
  PushButton* mcnSave = nullptr;
  PushButton* mcnCancel = nullptr;
};
