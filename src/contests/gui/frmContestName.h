#pragma once

#include "framework/gui/Window.h"

class clsDatabase;
class Label;
class Separator;
class TextField;
class xPushButton;

// Asks for the name of a new contest: modal, no close box. Save takes only
// a name that is not empty once trimmed and that no saved contest bears,
// letter case ignored; Cancel (or Escape) gives the empty text.
class frmContestName : public Window {
  Q_OBJECT
  // The database the window was opened on.
  clsDatabase& mDb;

public:
  explicit frmContestName(clsDatabase& db);
  ~frmContestName() override;

  // Shows the dialog with the starting text, all selected; returns the
  // accepted name, trimmed, or empty when the user cancelled. The dialog,
  // made with new, is gone when this returns.
  QString ShowModal(const QString& initialName);
  // Raises the reason the entry cannot be taken; returns when it can.
  void VerifyName();

  void cnSave_Action();
  void cnCancel_Action();

  Label* cnMessage = nullptr;
  TextField* cnName = nullptr;
  Separator* Separator1 = nullptr;
  xPushButton* cnSave = nullptr;
  xPushButton* cnCancel = nullptr;

  QString ContestName;

protected:
  void Event_Open() override;
};
