#include "data/clsDatabase.h"

#include "core/MessageStrings.h"
#include "core/Universals.h"
#include "framework/SQLiteDatabase.h"

#include <QFileInfo>

namespace {

const QString kBackupFailed = QStringLiteral("The database could not be backed up due to an error.");

// Whether the target names the database file, by its path spelled in any
// letter case or by any other way to the same file.
bool IsDatabaseItself(const FolderItem& database, const FolderItem& target) {
  if (database.NativePath().compare(target.NativePath(), Qt::CaseInsensitive) == 0) return true;
  const QFileInfo first(database.NativePath()), second(target.NativePath());
  return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

}  // namespace

void clsDatabase::Backup(const FolderItem& target) {
  const auto* sqlite = dynamic_cast<const SQLiteDatabase*>(mconAL.get());
  if (sqlite == nullptr) {
    MessageStrings::MessageBoxAL(QStringLiteral(
        "The database could not be backed up because backups are not supported for the type of database being "
        "used. This generally means a server is being used instead of a local database file."));
    return;
  }
  const std::optional<FolderItem> file = sqlite->DatabaseFile();
  if (!file) {
    MessageStrings::MessageBoxAL(kBackupFailed);
    return;
  }
  if (IsDatabaseItself(*file, target)) {
    MessageStrings::MessageBoxAL(QStringLiteral(
        "The database could not be backed up because the location and/or name of the backup file is invalid."));
    return;
  }
  SQLiteDatabase::BackupOutcome outcome;
  try {
    outcome = sqlite->BackupTo(target);
  } catch (const RuntimeException& error) {
    outcome = {error.ErrorNumber, error.Message};
  }
  if (outcome.mCode != 0) {
    MessageStrings::MessageBoxLinesAL(kBackupFailed, outcome.mCode, outcome.mMessage);
    return;
  }
  MessageStrings::MessageBoxAL(QStringLiteral("Backup of Alimora database complete."));
}
