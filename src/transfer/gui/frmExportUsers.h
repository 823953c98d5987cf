#pragma once

#include "clients/clsUserList.h"
#include "ui/baseWindow.h"

#include <QStringList>

class CheckBox;
class clsDatabase;
class Label;
class Listbox;
class Separator;
class TextField;
class Timer;
class xPushButton;

// Export Users: the consultant filters the clients and templates by typed
// words, selects any of them and writes them to one transfer file, or to
// one file per client ("<list name>.ade") in a chosen folder. The window
// closes after a finished export; a failure it reports keeps it open.
class frmExportUsers : public baseWindow {
  Q_OBJECT
public:
  // The clients of db.
  explicit frmExportUsers(clsDatabase& db);

  QString Name() const override { return QStringLiteral("frmExportUsers"); }

  // Refills the list from the loaded clients: a row is shown when its name
  // holds every blank-separated word of the filter (commas dropped, case
  // ignored). A filter with words selects the first row shown.
  void LoadUsers(const QString& filter);
  // The selected rows' ids and names, in list order, appended to the lists.
  void GetSelected(QList<qint32>& ids, QStringList& names) const;
  void ExportSingleFile();
  void ExportMultipleFiles();
  // The failures of the last export to one file per client, one a line.
  QString ExportErrorsAsString() const { return mExportErrors.join(QStringLiteral("\r\n")); }

  void txtUser_TextChange();
  bool grdUsers_CellClick(qint64 x, qint64 y);
  void cmdOK_Action();
  void cmdCancel_Action();
  void cnSearch_Action();

  Label* lblTitle = nullptr;
  TextField* txtUser = nullptr;
  Listbox* grdUsers = nullptr;
  CheckBox* cnSeparateFiles = nullptr;
  xPushButton* cmdOK = nullptr;
  xPushButton* cmdCancel = nullptr;
  Separator* Separator1 = nullptr;
  Timer* cnSearch = nullptr;

protected:
  void OnOpen() override;

private:
  void EnableControls();
  // GetSelected; with no row selected says so and answers false.
  bool GetSelectedOrSay(QList<qint32>& ids, QStringList& names) const;
  // The first selected row's first and last name for the proposed file name;
  // empty names when it cannot be read.
  void FirstSelectedNames(QString& firstName, QString& lastName) const;

  clsDatabase& mDb;
  clsUserList mUserList;
  QStringList mExportErrors;
};
