// Transfer file import and export.
#include "app/gui/Features.h"
#include "transfer/gui/frmExportUsers.h"
#include "transfer/gui/frmSelectRecipes.h"

namespace Features {

Window* NewfrmImport(qint64 /*importMode*/) {
  NotAvailable(QStringLiteral("Import"));
  return nullptr;
}

Window* NewfrmExportUsers() { return new frmExportUsers(); }

bool UserExportRecipes() { return RecipeExportCommand::UserExportRecipes(); }

}  // namespace Features
