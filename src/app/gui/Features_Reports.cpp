// Reports: the report windows and the report builder.
#include "app/gui/Features.h"

namespace Features {

baseWindow* NewfrmUserReports() {
  NotAvailable(QStringLiteral("User Reports"));
  return nullptr;
}

Window* NewfrmReportHeader() {
  NotAvailable(QStringLiteral("Report Header/Footer"));
  return nullptr;
}

void BuildReport(qint64 /*reportType*/) { NotAvailable(QStringLiteral("This report")); }

void PrintRmrEnergyBalance() { NotAvailable(QStringLiteral("The RMR Energy Balance report")); }

void ShowTextReportExport() { NotAvailable(QStringLiteral("Export Text")); }

void ShowBodyGraph(qint64 /*reportType*/, clsBodyCompositions* /*compositions*/,
                   clsBodyMeasurements* /*measurements*/) {
  NotAvailable(QStringLiteral("The graph window"));
}

// No report builder yet: nothing to create or release.
void CreateReportBuilder() {}
void ReleaseReportBuilder() {}

}  // namespace Features
