// Transfer file import and export.
#include "app/gui/Features.h"
#include "transfer/gui/frmExportUsers.h"
#include "transfer/gui/frmImport.h"
#include "transfer/gui/frmSelectRecipes.h"

namespace Features {

Window* NewfrmImport(qint64 importMode) { return new frmImport(importMode); }

Window* NewfrmExportUsers() { return new frmExportUsers(); }

bool UserExportRecipes() { return RecipeExportCommand::UserExportRecipes(); }

}  // namespace Features
