#pragma once

#include "framework/NullableDate.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class clsReport;
class clsReports;
class clsUser;

// What the report selection window builds: the reports it offers in the
// order they are built, and the clients, names and quantity factor of its
// grocery list. Kept apart from the window so a run can be built and
// checked without a screen.
namespace UserReportRun {

// One report of the selection, in building order.
struct Entry {
  qint64 Type = 0;         // basMain::ReportTypeEnum
  bool Landscape = false;  // goes into the landscape document
};
// Every report the window offers, in the order they are built.
const std::vector<Entry>& Table();

// The clients of a grocery list, the name it prints and its factor.
struct GroceryChoice {
  QList<qint64> UserIDs;  // the current client last
  QString UserNames;
  qint64 Multiplier = 1;
};
// The current client alone, multiplied by the factor.
GroceryChoice ClientAlone(const clsUser& client, qint64 multiplier = 1);
// The family members in the order given, then the current client; names
// after the current client's, each after "; ".
GroceryChoice Family(const clsUser& client, const QList<std::pair<qint64, QString>>& members);
// "(17, 23, 42)": the identifiers as the report builder reads them.
QString IdListText(const QList<qint64>& ids);

// The two documents of one run; either is none when it got no report.
struct Documents {
  std::shared_ptr<clsReport> Portrait;
  std::shared_ptr<clsReport> Landscape;
};
// Builds every chosen report type of the table, in table order, into the
// portrait or landscape document on the builder, for the period; the
// grocery list with the choice, the others for the client alone.
Documents Build(clsReports& builder, const clsUser* client, const QList<qint64>& chosenTypes, const NullableDate& start,
                const NullableDate& end, const GroceryChoice& grocery);

}  // namespace UserReportRun
