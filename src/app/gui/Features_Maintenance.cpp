// Database location and restore.
#include "app/gui/Features.h"
#include "maintenance/gui/frmRestoreDatabase.h"
#include "maintenance/gui/frmSetDatabaseLocation.h"

namespace Features {

Window* NewfrmSetDatabaseLocation() { return new frmSetDatabaseLocation(); }

Window* NewfrmRestoreDatabase() { return new frmRestoreDatabase(); }

}  // namespace Features
