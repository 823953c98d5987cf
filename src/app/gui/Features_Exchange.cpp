// Transfer file import and export.
#include "app/gui/Features.h"

namespace Features {

Window* NewfrmImport(qint64 /*importMode*/) {
  NotAvailable(QStringLiteral("Import"));
  return nullptr;
}

Window* NewfrmExportUsers() {
  NotAvailable(QStringLiteral("Export"));
  return nullptr;
}

bool UserExportRecipes() {
  NotAvailable(QStringLiteral("Export Recipes"));
  return false;
}

}  // namespace Features
