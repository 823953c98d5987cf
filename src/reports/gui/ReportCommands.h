#pragma once

#include <QtGlobal>
#include <memory>

class clsReports;
class clsUser;

// The report commands of the menus and buttons, on a report builder.
namespace ReportCommands {

// The standard way to produce one report: a kind whose report is not built
// yet says so and opens nothing; a kind that asks for options shows the
// options dialog (Cancel ends here); then the report is built into a new
// document through MakeReport and previewed, the print dialog following
// when the options chose Print. A kind that names no report is previewed
// empty, after the options. Without a builder the nil-object error.
void BuildReport(const std::shared_ptr<clsReports>& builder, qint64 reportType, const clsUser* client);

// The RMR energy balance sheet of the current client, for the maker's
// pre-printed form: built into a new document, then previewed, from where
// it prints. A build that fails shows why and opens nothing, so nothing
// reaches the form. Without a builder the nil-object error.
void PreviewRmrSheet(const std::shared_ptr<clsReports>& builder, const clsUser* client);

// The scale result sheet, the same way, its preview shown modally, as the
// scale window that asks for it is modal.
void PreviewScaleSheet(const std::shared_ptr<clsReports>& builder, const clsUser* client);

}  // namespace ReportCommands
