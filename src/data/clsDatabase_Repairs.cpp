#include "data/clsDatabase.h"

#include "data/BuiltInSchema.h"
#include "data/clsDataInfo.h"

#include <QStringList>

// Repairs of the database: one-time repairs, each recorded in DataInfo under
// its own name so it runs once per database.

namespace {

const QString kDuplicateFoodMeasures = QStringLiteral("Patch_Duplicate_FoodMeasures");
const QString kFlagTexts = QStringLiteral("Patch_FlagTexts");

QString KeyedFoodMeasure(const QString& table, const QString& source) {
  return QStringLiteral(
             "CREATE TABLE \"%1\"( \"FoodID\" Integer, \"MeasureID\" Integer, \"GramWeight\" Double, "
             "PRIMARY KEY (\"FoodID\", \"MeasureID\") ); "
             "INSERT OR IGNORE INTO \"%1\" (FoodID, MeasureID, GramWeight) "
             "SELECT FoodID, MeasureID, GramWeight FROM \"%2\"; ")
      .arg(table, source);
}

}  // namespace

void clsDatabase::Patch_Duplicate_FoodMeasures() {
  if (clsDataInfo::HasValue(*this, kDuplicateFoodMeasures)) return;
  Database& db = Db();
  BeginTransaction();
  // The copies read the rows in table order, so of several rows of one pair
  // the earliest stays, with its weight.
  db.SQLExecute(KeyedFoodMeasure(QStringLiteral("tFoodMeasure"), QStringLiteral("FoodMeasure")));
  VerifySqlExecute(false, true);
  db.SQLExecute(QStringLiteral("DROP TABLE FoodMeasure; "));
  VerifySqlExecute(false, true);
  const QString triggers = BuiltInSchema::RecordTriggersOf(db, QStringLiteral("FoodMeasure"));
  db.SQLExecute(KeyedFoodMeasure(QStringLiteral("FoodMeasure"), QStringLiteral("tFoodMeasure")) +
                BuiltInSchema::LookupIndexesOf(QStringLiteral("FoodMeasure")) + triggers);
  VerifySqlExecute(false, true);
  db.SQLExecute(QStringLiteral("DROP TABLE tFoodMeasure; "));
  VerifySqlExecute(true, true);
  clsDataInfo::StoreValue(*this, kDuplicateFoodMeasures, NullableDate::Now());
}

void clsDatabase::RepairFlagTexts() {
  // Older imports wrote flags as texts, which "Master = 0" and the like never
  // match. The program writes 1 and 0, so once a database is clean it stays
  // so: looking through every flag column of a large database costs a second
  // or more, which a start should not pay every time.
  if (clsDataInfo::HasValue(*this, kFlagTexts)) return;
  QStringList repairs;
  for (const auto& [table, columns] : BuiltInSchema::FlagColumns()) {
    QStringList found, fixes;
    for (const QString& column : columns) {
      const QString quoted = u'"' + column + u'"';
      const QString text = QStringLiteral("lower(trim(%1))").arg(quoted);
      found << text + QStringLiteral(" IN ('true', 'false')");
      fixes << QStringLiteral("%1 = CASE %2 WHEN 'true' THEN 1 WHEN 'false' THEN 0 ELSE %1 END").arg(quoted, text);
    }
    const QString where = QStringLiteral(" WHERE ") + found.join(QStringLiteral(" OR "));
    const QString name = u'"' + table + u'"';
    const RecordSetRef rows = SelectVerified(QStringLiteral("SELECT 1 FROM ") + name + where + " LIMIT 1", false);
    if (rows && !rows->Eof()) {
      repairs << QStringLiteral("UPDATE ") + name + QStringLiteral(" SET ") + fixes.join(QStringLiteral(", ")) + where;
    }
  }
  if (!repairs.isEmpty()) {
    InTransaction([&] {
      for (const QString& repair : repairs) ExecuteCommitted(repair);
    });
  }
  clsDataInfo::StoreValue(*this, kFlagTexts, NullableDate::Now());
}
