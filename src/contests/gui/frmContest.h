#pragma once

#include "ui/baseWindow.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class clsDatabase;
class clsReports;
class CheckBox;
class DateControl;
class GroupBox;
class Label;
class PopupMenu;
class RuntimeException;
class RadioButton;
class Separator;
class TextField;
class clsContest;
class xPushButton;

// Contest Reports: named contest settings kept, changed and deleted, and
// the contest rankings asked for. The form holds the report kinds, the
// genders, whether names are hidden, the body-weight sort order, the
// grouping by team (three named teams) or by age (three named age bands)
// and the period; rules between the options keep it consistent, and they
// run for a change made by code as for a click, since filling the form
// relies on them. Preview and Print check the form, build one landscape
// document of one ranking per ticked kind and group, and preview it (Print
// then opens the print dialog). Save runs the same checks on the settings
// first, so a stored contest is what the form shows.
class frmContest : public baseWindow {
  Q_OBJECT
  // The database the window was opened on.
  clsDatabase& mDb;
  // The program's report builder: the rankings take its dates and header.
  std::shared_ptr<clsReports> mReports;

public:
  frmContest(clsDatabase& db, std::shared_ptr<clsReports> reports);
  ~frmContest() override;

  QString Name() const override { return QStringLiteral("frmContest"); }
  // Saves the form over the selected contest or as a new named one.
  void Save() override;

  // ---- the contest list ----
  // Rebuilds the list from the database and selects the contest of that
  // identifier (0: none).
  void LoadContests(qint64 contestId);
  std::shared_ptr<clsContest> SelectedContest() const;
  // 0 cancel, 1 save over the selected contest, 2 a new contest.
  qint64 SaveDialog();

  // ---- the form ----
  void ClearAllSettings();
  void EnableSaveControls();
  void MapToForm(const clsContest* contest);
  void MapToObject(clsContest* contest) const;

  // A failure the contest windows caught, in three lines: what could not be
  // done, the error number and the error's message.
  static void ShowFailure(const QString& what, const RuntimeException& failure);

  // ---- the report request ----
  bool AreDatesValid() const;
  static bool AreAgesValid(qint64 lowest, qint64 highest);
  // The first failing check's message; empty when the form may be
  // reported. The period is checked only for a report: it is not saved.
  QString SettingsProblem(bool forReport) const;
  void Preview();
  // Builds the rankings into a new document and previews it; print: the
  // print dialog follows.
  void MakeReports(bool print);

  // ---- handlers ----
  void chkRptBodyComp_Action();
  void chkGroup_Action(int row);
  void chkTeam_Action(int row);
  void opTeam_Action();
  void opAge_Action();
  void cmdPreview_Action();
  void cmdPrint_Action();
  void cmdCancel_Action();
  void cmdSave_Action();
  void cmdDelete_Action();
  void cnContest_Change();

  // ---- controls ----
  GroupBox* frReportType = nullptr;
  CheckBox* chkRptBodyMeasure = nullptr;
  CheckBox* chkRptBodyComp = nullptr;
  RadioButton* opSortByPercentage = nullptr;
  RadioButton* opSortByWeight = nullptr;
  GroupBox* frGender = nullptr;
  CheckBox* chkFemale = nullptr;
  CheckBox* chkMale = nullptr;
  CheckBox* chkHideName = nullptr;
  GroupBox* frAgeGroup = nullptr;
  CheckBox* chkGroup1 = nullptr;
  TextField* txtGroupName1 = nullptr;
  TextField* txtGroup1FromAge = nullptr;
  TextField* txtGroup1ToAge = nullptr;
  CheckBox* chkGroup2 = nullptr;
  TextField* txtGroupName2 = nullptr;
  TextField* txtGroup2FromAge = nullptr;
  TextField* txtGroup2ToAge = nullptr;
  CheckBox* chkGroup3 = nullptr;
  TextField* txtGroupName3 = nullptr;
  TextField* txtGroup3FromAge = nullptr;
  TextField* txtGroup3ToAge = nullptr;
  Label* StaticText3 = nullptr;
  Label* StaticText4 = nullptr;
  Label* StaticText5 = nullptr;
  GroupBox* frTeam = nullptr;
  CheckBox* chkTeam1 = nullptr;
  TextField* txtTeamGroupName1 = nullptr;
  CheckBox* chkTeam2 = nullptr;
  TextField* txtTeamGroupName2 = nullptr;
  CheckBox* chkTeam3 = nullptr;
  TextField* txtTeamGroupName3 = nullptr;
  Label* StaticText1 = nullptr;
  RadioButton* opTeam = nullptr;
  RadioButton* opAge = nullptr;
  xPushButton* cmdPreview = nullptr;
  xPushButton* cmdPrint = nullptr;
  xPushButton* cmdCancel = nullptr;
  xPushButton* cmdSave = nullptr;
  xPushButton* cmdDelete = nullptr;
  Label* StaticText2 = nullptr;
  Label* StaticText6 = nullptr;
  Label* StaticText7 = nullptr;
  DateControl* dtpStart = nullptr;
  DateControl* dtpEnd = nullptr;
  PopupMenu* cnContest = nullptr;
  Separator* Separator1 = nullptr;

protected:
  void OnOpen() override;

private:
  void CreateControls();
  // Deselects both grouping options, running the rule of the one selected.
  void DeselectGrouping();
  // The request: checks, then builds; a failure of either is shown.
  void Request(bool print);

  // One age-group row and one team row of the form, rows 1 to 3 at 0 to 2.
  struct AgeRow {
    CheckBox* Check;
    TextField* Name;
    TextField* From;
    TextField* To;
  };
  struct TeamRow {
    CheckBox* Check;
    TextField* Name;
  };
  std::array<AgeRow, 3> AgeRows() const;
  std::array<TeamRow, 3> TeamRows() const;

  // The contests of the list, one per row, in the list's order.
  std::vector<std::shared_ptr<clsContest>> mContests;
};
