#include "maintenance/DatabaseRestore.h"

#include "core/StringExt.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"

#include <QFile>
#include <cerrno>

namespace DatabaseRestore {

QString ArchiveName(const QDateTime& when) {
  const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  return StringExt::MergeData(QStringLiteral("AL Restore Archive ^0.rsd"), {stamp}).replace(u':', u'-');
}

BackupCheck CheckBackup(const FolderItem& file) {
  BackupCheck check;
  if (!file.Exists() || file.Directory()) return check;
  SQLiteDatabase db(file);
  if (!db.Connect()) return check;
  try {
    // A file that is no SQLite database (or one under a key) fails here; a
    // damaged schema says so.
    db.SQLSelect(QStringLiteral("select count(*) from sqlite_master"));
    if (db.Error()) {
      if (db.ErrorCode() == 11) check = {BackupCheck::Damaged, db.ErrorMessage()};
      return check;
    }
    if (const QString findings = db.QuickCheckFindings(); !findings.isEmpty()) return {BackupCheck::Damaged, findings};
    if (RecordSetRef rows = db.SQLSelect(QStringLiteral("select Value from DataInfo where Name = 'DatabaseVersion'"))) {
      if (!rows->Eof()) check.result = BackupCheck::Usable;
    }
  } catch (const RuntimeException& failure) {
    // Whatever reading the file raises is why it cannot be restored.
    return {BackupCheck::Damaged, failure.Message};
  }
  return check;
}

void CloseCleanly(clsDatabase& database) {
  // Only the checkpoint's effect matters; a database not in WAL mode ignores it.
  if (const std::shared_ptr<Database> connection = database.Connection()) {
    connection->SQLExecute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  }
  database.Close();
}

bool HasJournalBeside(const FolderItem& file) {
  const QString path = file.NativePath();
  return QFile::exists(path + QStringLiteral("-wal")) || QFile::exists(path + QStringLiteral("-journal"));
}

Outcome Replace(const FolderItem& current, const FolderItem& backup, const QDateTime& when) {
  Outcome outcome;
  outcome.currentName = current.Name();
  outcome.archiveName = ArchiveName(when);

  FolderItem archive = current;
  const std::optional<FolderItem> folder = current.Parent();
  const std::optional<FolderItem> archivePlace = folder ? folder->Child(outcome.archiveName) : std::nullopt;
  if (archivePlace && archivePlace->Exists()) {
    // Renaming onto it would replace an earlier archive.
    outcome.result = Outcome::ArchiveFailed;
    outcome.errorCode = EEXIST;
    return outcome;
  }
  if (!archive.Rename(outcome.archiveName)) {
    outcome.result = Outcome::ArchiveFailed;
    outcome.errorCode = archive.LastErrorCode() != 0 ? archive.LastErrorCode() : -1;
    return outcome;
  }

  FolderItem source = backup;
  if (source.CopyFileTo(current)) return outcome;
  outcome.errorCode = source.LastErrorCode() != 0 ? source.LastErrorCode() : -1;
  // A failed copy leaves nothing under the old name, so the archive can go back.
  outcome.result = archive.Rename(outcome.currentName) ? Outcome::CopyFailed : Outcome::RenameBackFailed;
  return outcome;
}

}  // namespace DatabaseRestore
