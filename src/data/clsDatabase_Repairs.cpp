#include "data/clsDatabase.h"

#include "data/clsDataInfo.h"

// One-time repairs of the database's structure, each recorded in DataInfo
// under its own name so it runs once per database.

namespace {

const QString kDuplicateFoodMeasures = QStringLiteral("Patch_Duplicate_FoodMeasures");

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
  db.SQLExecute(KeyedFoodMeasure(QStringLiteral("FoodMeasure"), QStringLiteral("tFoodMeasure")));
  VerifySqlExecute(false, true);
  db.SQLExecute(QStringLiteral("DROP TABLE tFoodMeasure; "));
  VerifySqlExecute(true, true);
  clsDataInfo::StoreValue(*this, kDuplicateFoodMeasures, NullableDate::Now());
}
