// The transfer-file importer over any file, into a fresh copy of a database
// of the built-in schema: a file is imported whole or refused with a message,
// a refused file leaves every row as it was and no transaction open, and an
// imported one never leaves two clients on one transfer identifier nor a
// meal item of a client or food that is not there, nor a number that is not
// finite or lies outside its column's range (ValueRanges); imported a second
// time, it changes no row but the record of the meal days written to.
#include "FuzzSupport.h"
#include "core/RuntimeException.h"
#include "data/BuiltInSchema.h"
#include "data/ValueRanges.h"
#include "framework/SQLiteDatabase.h"
#include "transfer/TransferFormat.h"
#include "transfer/clsImporter_Ade5.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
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

// A digest of every row of every table, each value with its storage class,
// so that NULL, an empty text, 1 and 1.0 differ. The record of the meal days
// written to is left out when asked: a second import writes the same days
// again.
QByteArray Rows(SQLiteDatabase& db, bool withMealDays = true) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  const RecordSetRef tables =
      db.SQLSelect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
  for (; tables && !tables->Eof(); tables->MoveNext()) {
    const QString table = tables->IdxField(1).StringValue();
    if (!withMealDays && table == QStringLiteral("MealDayCheck")) continue;
    hash.addData(table.toUtf8() + '\n');
    const RecordSetRef rows = db.SQLSelect(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    QList<QByteArray> lines;
    for (; rows && !rows->Eof(); rows->MoveNext()) {
      QByteArray line;
      for (qint64 i = 1; i <= rows->FieldCount(); ++i) {
        const DatabaseField field = rows->IdxField(i);
        const QVariant value = field.Value();
        line += field.IsNull() ? QByteArray("null") : QByteArray(value.typeName()) + ':' + value.toString().toUtf8();
        line += '\t';
      }
      lines << line;
    }
    // Rows a second import deletes and writes again may come back in another order.
    std::sort(lines.begin(), lines.end());
    for (const QByteArray& line : lines) hash.addData(line + '\n');
  }
  return hash.result();
}

// Fails on a stored number of an imported column that is not a finite
// number within the column's range.
void CheckStoredNumbers(SQLiteDatabase& db) {
  for (const ValueRanges::Column& column : ValueRanges::ImportedColumns()) {
    if (column.Of != ValueRanges::Kind::Number && column.Of != ValueRanges::Kind::Identifier) continue;
    const RecordSetRef rows = db.SQLSelect(QStringLiteral("SELECT typeof(\"%1\"), \"%1\" FROM \"%2\"")
                                               .arg(QLatin1String(column.Name), QLatin1String(column.Table)));
    if (db.Error() || !rows) Fuzz::Fail("cannot read the column", QLatin1String(column.Name));
    for (; !rows->Eof(); rows->MoveNext()) {
      const QString type = rows->IdxField(1).StringValue();
      if (type == QStringLiteral("null")) continue;
      const QString where =
          QStringLiteral("%1.%2 = %3")
              .arg(QLatin1String(column.Table), QLatin1String(column.Name), rows->IdxField(2).StringValue());
      if (type != QStringLiteral("integer") && type != QStringLiteral("real")) Fuzz::Fail("a number stored as", where);
      if (!ValueRanges::Holds(column.Numbers, rows->IdxField(2).DoubleValue())) {
        Fuzz::Fail("a number outside its column's range:", where);
      }
    }
    rows->Close();
  }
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
  const qint64 mode = clsImporter_Ade5::CheckFileHeader(input, TransferFormat::kRecipeFileHeader) ? 2 : 1;
  // The import's error, or none when it imported the file.
  const auto importFile = [&]() -> std::optional<RuntimeException> {
    clsImporter_Ade5 importer(db);
    importer.File = input;
    importer.ImportMode = mode;
    try {
      importer.Import();
    } catch (const RuntimeException& error) {
      if (error.Message.isEmpty()) Fuzz::Fail("a file was refused without a message");
      return error;
    }
    return std::nullopt;
  };
  const bool refused = importFile().has_value();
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
    CheckStoredNumbers(db);
    // The same file again finds everything it brought; a recipe file is
    // refused for the names it brought.
    const QByteArray imported = Rows(db, false);
    const std::optional<RuntimeException> again = importFile();
    if (again && !(mode == 2 && again->ErrorNumber == -10)) {
      Fuzz::Fail("a file imported once was refused the second time:", again->Message);
    }
    if (db.InTransaction()) Fuzz::Fail("the second import left a transaction open");
    if (Rows(db, false) != imported) Fuzz::Fail("a second import of the file changed the database");
  }
  db.Close();
  return 0;
}
