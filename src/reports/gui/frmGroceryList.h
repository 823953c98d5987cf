#pragma once

#include "reports/UserReportRun.h"
#include "ui/baseWindow.h"

#include <functional>
#include <memory>

class BevelButton;
class CheckBox;
class Label;
class Listbox;
class TextField;
class UpDownArrows;
class clsDatabase;
class clsUser;

// "Add Family Members": widens the grocery list of the report selection
// window, either to the current client and the family members checked in
// the list, or to the current client alone with every quantity multiplied
// by a whole number from 1 to 99. The current client is not listed: the
// list always ends with that client, so no one is counted twice. Modal;
// Add confirms, any other way out is a cancellation.
class frmGroceryList : public baseWindow {
  Q_OBJECT
public:
  // client: the one whose grocery list the family joins; the family are
  // the other clients of db.
  frmGroceryList(clsDatabase& db, std::shared_ptr<const clsUser> client);

  static constexpr qint64 kMaxMultiplier = 99;

  // Called by Add with the choice, before the window closes.
  std::function<void(const UserReportRun::GroceryChoice&)> Confirmed;
  bool bolCancel = true;

  // Fills the grid with every client but the current one and the templates.
  void LoadUsers();
  void chkOverride_Action();
  void UpDownArrows1_Up();
  void UpDownArrows1_Down();
  void cmdAdd_Action();
  void cmdCancel_Action();

  Listbox* grdUsers = nullptr;
  BevelButton* cmdAdd = nullptr;
  CheckBox* chkOverride = nullptr;
  UpDownArrows* UpDownArrows1 = nullptr;
  TextField* txtMultiplier = nullptr;
  Label* lblMultiply = nullptr;
  BevelButton* cmdCancel = nullptr;

protected:
  bool DoStorePosition() override { return false; }
  void OnOpen() override;

private:
  // The multiplier typed, or 0 when it is not a whole number from 1 to 99.
  qint64 Multiplier() const;

  clsDatabase& mDb;
  std::shared_ptr<const clsUser> mClient;
};
