#pragma once

#include "ui/baseWindow.h"

#include <memory>

class clsDatabase;
class clsReports;
class GroupBox;
class Label;
class Listbox;
class PopupMenu;
class xPushButton;

// Contest User Selection: which clients take part in contests and how each
// is grouped (by age, or in team 1 to 3). A choice is written to the
// client's record the moment it is made; there is no Save. Build Contest
// Report opens a new contest window in place of this one.
class frmContestUser : public baseWindow {
  Q_OBJECT
  // The database the window was opened on.
  clsDatabase& mDb;
  // The program's report builder, handed to the contest window it opens.
  std::shared_ptr<clsReports> mReports;

public:
  frmContestUser(clsDatabase& db, std::shared_ptr<clsReports> reports);
  ~frmContestUser() override;

  QString Name() const override { return QStringLiteral("frmContestUser"); }

  // Every client who is not a meal-plan template, by last and first name.
  void LoadUsers();
  // Shows the selected client's choices; nothing without a selection.
  void LoadData();

  void grdUsers_Change();
  void cboContest_Change();
  void cboTeam_Change();
  void cmdBuildReport_Action();
  void cmdClose_Action();

  Listbox* grdUsers = nullptr;
  GroupBox* grpContestsetting = nullptr;
  Label* lblInContest = nullptr;
  Label* lblGrouping = nullptr;
  PopupMenu* cboContest = nullptr;
  PopupMenu* cboTeam = nullptr;
  Label* StaticText1 = nullptr;
  xPushButton* cmdBuildReport = nullptr;
  xPushButton* cmdClose = nullptr;

protected:
  void OnOpen() override;

private:
  // The selected client's identifier; 0 without a selection.
  qint64 SelectedUserId() const;
  // Writes one choice of the selected client; a failure is shown.
  void Store(bool contest, qint64 value);
};
