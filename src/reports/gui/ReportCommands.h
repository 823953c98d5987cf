#pragma once

#include <QtGlobal>
#include <memory>

class clsReports;

// The report commands of the menus and buttons, on a report builder.
namespace ReportCommands {

// The standard way to produce one report: a kind whose report is not built
// yet says so and opens nothing; a kind that asks for options shows the
// options dialog (Cancel ends here); then the report is built into a new
// document through MakeReport and previewed, the print dialog following
// when the options chose Print. A kind that names no report is previewed
// empty, after the options. Without a builder the nil-object error.
void BuildReport(const std::shared_ptr<clsReports>& builder, qint64 reportType);

}  // namespace ReportCommands
