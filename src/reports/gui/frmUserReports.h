#pragma once

#include "framework/NullableDate.h"
#include "reports/UserReportRun.h"
#include "ui/baseWindow.h"

#include <memory>
#include <vector>

class CheckBox;
class DateControl;
class GroupBox;
class Label;
class Timer;
class cIsCanvas;
class clsCheckBox_UserReport;
class clsDatabase;
class clsReports;
class xPushButton;

// "User Reports": several reports of the current client for one period,
// built together into a portrait and a landscape document and printed or
// previewed. The period is remembered between runs. The grocery list can
// take family members or a quantity factor ("Add Family").
//
// The window works on the client on screen: when another client becomes
// current it follows her (its title names her, a family chosen for the one
// before is dropped) and every report it builds is hers; with no client
// current it closes.
class frmUserReports : public baseWindow {
  Q_OBJECT
public:
  // db: the database its reports read; shared: the program's report
  // builder, which keeps the meal-plan options of the last run. The window
  // follows whoever is the current client.
  frmUserReports(clsDatabase& db, std::shared_ptr<clsReports> shared);
  ~frmUserReports() override;

  QString Name() const override { return QStringLiteral("frmUserReports"); }
  bool WorksOnCurrentClient() const override { return true; }
  void CurrentClientChanged(const std::shared_ptr<clsUser>& current) override;
  // The client the window works on now.
  qint64 ClientID() const { return mClientID; }

  // Called by every report box before its own Action.
  void ReportSelectionChanged();
  // Re-evaluates Print and Preview once the current event is over.
  void EnableControls();
  void LoadDates();
  void StoreDates();
  // True when the start day is on or before the end day; Nil raises.
  static bool AreDatesValid(const NullableDate& start, const NullableDate& end);
  // The options and the period into the window.
  void RecordInfo();
  // The checked report boxes.
  qint64 ReportTypeCount() const;
  // Checks the period, then builds every checked report on the builder;
  // False (nothing built, the shared builder untouched) for an end before
  // the start.
  bool ProcessReport(clsReports& builder, UserReportRun::Documents& documents);

  void cmdPrint_Action();
  void cmdPreview_Action();
  void cmdCancel_Action();
  void ckbGroceryList_Action();
  void ckbFamilyOption_Action();
  void cnEnableControls_Action();

  // The period: the start keeps the start of its day, the end its end.
  NullableDate StartDate() const { return mStartDate; }
  void SetStartDate(const NullableDate& value);
  NullableDate EndDate() const { return mEndDate; }
  void SetEndDate(const NullableDate& value);
  qint64 ReportType = 0;
  bool HideMealDates = false;
  bool HideXchg = false;
  // The grocery list's clients, names and factor.
  UserReportRun::GroceryChoice Grocery;
  bool bolGroceryOption = false;

  Label* lblTitle = nullptr;
  cIsCanvas* frmReportHeaderIcon = nullptr;
  GroupBox* fmAssessmentReports = nullptr;
  GroupBox* fmMealPlanningReports = nullptr;
  GroupBox* fmBodyReports = nullptr;
  GroupBox* fmFAM = nullptr;
  clsCheckBox_UserReport* ckbNutrientSummaryProfile = nullptr;
  clsCheckBox_UserReport* ckbDietaryAnalysis = nullptr;
  clsCheckBox_UserReport* ckbVitaminMineralDetail = nullptr;
  clsCheckBox_UserReport* ckbCalorieTracking = nullptr;
  clsCheckBox_UserReport* ckbMealPlanner = nullptr;
  clsCheckBox_UserReport* ckbMealDetail = nullptr;
  clsCheckBox_UserReport* ckbGroceryList = nullptr;
  CheckBox* ckbFamilyOption = nullptr;
  CheckBox* chkHideMealDates = nullptr;
  CheckBox* chkHideXchg = nullptr;
  clsCheckBox_UserReport* ckbBodyComp = nullptr;
  clsCheckBox_UserReport* ckbBodyMeasurement = nullptr;
  clsCheckBox_UserReport* ckbExerciseReport = nullptr;
  clsCheckBox_UserReport* ckbFAMHistory = nullptr;
  clsCheckBox_UserReport* ckbFAMComparison = nullptr;
  DateControl* dtpStart1 = nullptr;
  DateControl* dtpEnd1 = nullptr;
  xPushButton* cmdPrint = nullptr;
  xPushButton* cmdPreview = nullptr;
  xPushButton* cmdCancel = nullptr;
  Timer* cnEnableControls = nullptr;

protected:
  void OnOpen() override;
  void OnClose() override;

private:
  void CreateControls();
  // The report boxes with their report types.
  std::vector<std::pair<clsCheckBox_UserReport*, qint64>> ReportBoxes() const;
  // One run: builds, then prints or previews; failures are shown.
  void Run(bool preview);

  // Takes the current client as the window's own: its title, and the
  // grocery list of her alone unless the family was chosen for her.
  void FollowCurrentClient();

  clsDatabase& mDb;
  std::shared_ptr<clsReports> mShared;
  NullableDate mStartDate;
  NullableDate mEndDate;
  qint64 mClientID = 0;
};
