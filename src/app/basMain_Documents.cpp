// The report logo and the program's documents come with their own part of
// the program; until then these entries say so.
#include "app/basMain_Documents.h"

#include "app/Features.h"

namespace basMain {

void ShowPDF(const std::optional<FolderItem>& /*file*/) { Features::NotAvailable(QStringLiteral("Showing documents")); }
void OpenHelpFile() { Features::NotAvailable(QStringLiteral("The help manual")); }
void UserImportReportLogo() { Features::NotAvailable(QStringLiteral("New Report Logo")); }
// Nothing to move until the report logo has its place.
void MoveLogo() {}

}  // namespace basMain
