// The transfer-file importer over any file, into a fresh copy of a database
// of the built-in schema: a file is imported whole or refused with a message,
// a refused file leaves every row as it was and no transaction open, and an
// imported one never leaves two clients on one transfer identifier nor a
// meal item of a client or food that is not there.
#include "FuzzSupport.h"
#include "core/RuntimeException.h"
#include "data/BuiltInSchema.h"
#include "framework/SQLiteDatabase.h"
#include "transfer/TransferFormat.h"
#include "transfer/clsImporter_Ade5.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// The fresh database every input is imported into, made once.
const QString& Template() {
  static const QString path = [] {
    const QString made = Folder().filePath(QStringLiteral("template.rsd"));
    SQLiteDatabase db{FolderItem(made)};
    if (!db.CreateDatabaseFile()) Fuzz::Fail("cannot create the template", db.ErrorMessage());
    BuiltInSchema::CreateTables(db);
    db.SQLExecute(
        QStringLiteral("INSERT INTO Food (FoodID, CategoryID, Name, Master) VALUES (10, 2, 'Apple', 1);"
                       "INSERT INTO Measure VALUES (7, '1 oz');"
                       "INSERT INTO Exercise VALUES (5, 'Bench press', 1, NULL);"));
    db.Commit();
    db.Close();
    return made;
  }();
  return path;
}

QByteArray Rows(SQLiteDatabase& db) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  const RecordSetRef tables = db.SQLSelect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
  for (; tables && !tables->Eof(); tables->MoveNext()) {
    const RecordSetRef rows =
        db.SQLSelect(QStringLiteral("SELECT * FROM \"%1\"").arg(tables->IdxField(1).StringValue()));
    for (; rows && !rows->Eof(); rows->MoveNext()) {
      for (qint64 i = 1; i <= rows->FieldCount(); ++i) hash.addData(rows->IdxField(i).StringValue().toUtf8() + '\t');
    }
  }
  return hash.result();
}

// The first value of a select, or nothing when it has no row.
std::optional<QString> First(SQLiteDatabase& db, const char* sql) {
  const RecordSetRef rows = db.SQLSelect(QString::fromLatin1(sql));
  if (db.Error() || !rows) Fuzz::Fail("cannot read the database", db.ErrorMessage());
  std::optional<QString> value;
  if (!rows->Eof()) value = rows->IdxField(1).StringValue();
  rows->Close();
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Prompter();
  const QString database = Folder().filePath(QStringLiteral("work.rsd"));
  const QString input = Folder().filePath(QStringLiteral("in.ade"));
  QFile::remove(database);
  if (!QFile::copy(Template(), database)) Fuzz::Fail("cannot copy the template");
  {
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fuzz::Fail("cannot write", input);
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  SQLiteDatabase db{FolderItem(database)};
  if (!db.Connect()) Fuzz::Fail("cannot open", database);
  const QByteArray before = Rows(db);
  clsImporter_Ade5 importer(db);
  importer.File = input;
  importer.ImportMode = clsImporter_Ade5::CheckFileHeader(input, TransferFormat::kRecipeFileHeader) ? 2 : 1;
  bool refused = false;
  try {
    importer.Import();
  } catch (const RuntimeException& error) {
    refused = true;
    if (error.Message.isEmpty()) Fuzz::Fail("a file was refused without a message");
  }
  if (db.InTransaction()) Fuzz::Fail("the import left a transaction open");
  if (refused && Rows(db) != before) Fuzz::Fail("a refused file changed the database");
  if (!refused) {
    const std::optional<QString> twice =
        First(db,
              "SELECT TransferID FROM User WHERE TransferID IS NOT NULL GROUP BY TransferID "
              "HAVING count(*) > 1");
    if (twice) Fuzz::Fail("two clients share the transfer identifier", *twice);
    const std::optional<QString> stray =
        First(db,
              "SELECT UserID || ' ' || FoodID FROM MealItem WHERE UserID NOT IN (SELECT UserID FROM "
              "User) OR FoodID NOT IN (SELECT FoodID FROM Food)");
    if (stray) Fuzz::Fail("a meal item names a client or food that is not there", *stray);
  }
  db.Close();
  return 0;
}
