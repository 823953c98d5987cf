#pragma once

#include "framework/NullableDate.h"
#include "ui/baseWindow.h"

class CheckBox;
class DateControl;
class Label;
class clsReports;
class clsUser;
class xPushButton;

// The report options dialog: before a report or a progress graph of the
// current client is made, it asks for the period and, for the meal planner,
// whether to hide the meal dates; its buttons choose Print, Preview or
// Graph. It builds nothing: confirming writes the two meal-plan options into
// the report builder and keeps the period and the choice in its properties,
// which the opener reads once the modal run is over. Until the user
// confirms, neither the builder nor those properties change.
class frmReportInfo : public baseWindow {
  Q_OBJECT
public:
  // The dialog of a kind, over the builder whose period and options it
  // presets and whose options it writes back; the builder must outlive it.
  // client: the one the report is about, named in the note (nullptr: none).
  frmReportInfo(qint64 reportType, clsReports& builder, const clsUser* client);
  ~frmReportInfo() override;

  QString Name() const override { return QStringLiteral("frmReportInfo"); }

  qint64 ReportType() const { return mlngReportType; }
  void SetReportType(qint64 value) { mlngReportType = value; }
  // What the user confirmed; 0, false and Nil until then.
  // Action: 0 none (cancelled or closed), 1 print, 2 preview, 3 graph.
  qint64 Action() const { return mAction; }
  NullableDate StartDate() const { return mStartDate; }
  NullableDate EndDate() const { return mEndDate; }
  bool HideMealDates() const { return mHideMealDates; }
  bool HideXchg() const { return mHideXchg; }

  // Whether the period runs forward, whole days compared.
  static bool AreDatesValid(const NullableDate& start, const NullableDate& end);
  // Takes the user's choice: the two boxes into the builder and the
  // dialog, the pickers' dates, then the action.
  void RecordInfo(qint64 action);

  void cmdGraph_Action();
  void cmdPrint_Action();
  void cmdPreview_Action();
  void cmdCancel_Action();

  Label* lblTitle = nullptr;
  Label* lblNote = nullptr;
  Label* lblStart = nullptr;
  Label* lblEnd = nullptr;
  DateControl* dtpStart = nullptr;
  DateControl* dtpEnd = nullptr;
  CheckBox* chkHideMealDates = nullptr;
  CheckBox* chkHideXchg = nullptr;
  xPushButton* cmdGraph = nullptr;
  xPushButton* cmdPrint = nullptr;
  xPushButton* cmdPreview = nullptr;
  xPushButton* cmdCancel = nullptr;

protected:
  bool DoStorePosition() override { return false; }
  void OnOpen() override;

private:
  void CreateControls();
  // The three confirming buttons: a valid period is recorded and closes
  // the dialog; an invalid one is said and changes nothing.
  void Confirm(qint64 action);

  clsReports& mBuilder;
  const clsUser* mClient;
  qint64 mlngReportType = 0;
  qint64 mAction = 0;
  NullableDate mStartDate;
  NullableDate mEndDate;
  bool mHideMealDates = false;
  bool mHideXchg = false;
};
