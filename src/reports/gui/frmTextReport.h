#pragma once

#include "framework/NullableDate.h"
#include "ui/baseWindow.h"

class DateControl;
class Label;
class Listbox;
class clsDatabase;
class xPushButton;

// Export Text Report: one of the current client's meal reports (grocery
// list, meal detail, meal planner) for a span of days, saved as a
// comma-separated file. A document window, at most one; it keeps the last
// span in the preferences when it closes.
class frmTextReport : public baseWindow {
  Q_OBJECT
public:
  // db: the database the exports read; the client is whoever is current
  // when the export runs.
  explicit frmTextReport(clsDatabase& db);
  ~frmTextReport() override;

  // Raises the open export window or opens a new one.
  static frmTextReport* DisplayForm(clsDatabase& db);

  QString Name() const override { return QStringLiteral("frmTextReport"); }

  void cnReports_Change();
  void cnExport_Action();
  void cnClose_Action();
  // Export is enabled with a report chosen and both dates set.
  void EnableControls();
  // The start day the same as or before the end day; false when one is missing.
  static bool AreDatesValid(const NullableDate& startDate, const NullableDate& endDate);
  // 0 and an empty text with no report chosen.
  qint64 GetReportId() const;
  QString GetReportName() const;

  Label* lblTitle = nullptr;
  Label* Label1 = nullptr;
  Label* Label3 = nullptr;
  Label* Label4 = nullptr;
  Listbox* cnReports = nullptr;
  DateControl* cnStart = nullptr;
  DateControl* cnEnd = nullptr;
  xPushButton* cnExport = nullptr;
  xPushButton* cnClose = nullptr;

protected:
  void OnOpen() override;
  void OnClose() override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  void LoadDates();
  void StoreDates();
  void ExportReport();

  clsDatabase& mDb;
};
