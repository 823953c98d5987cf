// Database location and restore.
#include "app/gui/Features.h"

namespace Features {

Window* NewfrmSetDatabaseLocation() {
  NotAvailable(QStringLiteral("Set Database Location"));
  return nullptr;
}

Window* NewfrmRestoreDatabase() {
  NotAvailable(QStringLiteral("Restore Database"));
  return nullptr;
}

}  // namespace Features
