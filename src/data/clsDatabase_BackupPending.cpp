#include "data/clsDatabase.h"

#include "core/Universals.h"

// The dated backups need the program clock and the file-safe date text of
// the date module, which comes next; until then they say so.
bool clsDatabase::BackupAuto(const QString&) { return false; }

void clsDatabase::BackupToday() {
  Universals::ThrowError(-1, QStringLiteral("The daily backup is not available yet."));
}
