#include "data/BuiltInSchema.h"
#include "data/clsDatabase.h"
#include "data/clsMeasures.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <QDir>

namespace {

const QString kKeyColumns = QStringLiteral(
    "select group_concat(name, ',') from (select name from pragma_table_info('FoodMeasure') where pk > 0 order by pk)");
const QString kMarker = QStringLiteral("select count(*) from DataInfo where Name = 'Patch_Duplicate_FoodMeasures'");

QStringList Rows(Database& connection) {
  QStringList rows;
  const RecordSetRef records = connection.SQLSelect(QStringLiteral("select * from FoodMeasure order by rowid"));
  for (; records && !records->Eof(); records->MoveNext()) {
    rows << records->IdxField(1).StringValue() + u'/' + records->IdxField(2).StringValue() + u'/' +
                QString::number(records->IdxField(3).DoubleValue());
  }
  return rows;
}

TEST(FoodMeasureKey, TheRepairKeepsTheFirstRowOfEachPairAndAddsTheKeyOnce) {
  TempDatabase db;
  RunSql(db.Connection(), QStringLiteral("insert into Measure (MeasureID, Description) values (3, 'serving(s)'), "
                                         "(9, 'gram(s)'); insert into FoodMeasure (FoodID, MeasureID, GramWeight) "
                                         "values (-7, 3, 150), (-7, 9, 1), (-7, 3, 999), (5, 3, 10)"));
  // Before the repair a list holds both rows of a pair; the key gives the first.
  clsMeasures measures;
  measures.GetMeasureList(db.Db(), -7);
  EXPECT_EQ(measures.Count(), 3);
  EXPECT_EQ(measures.Item(QStringLiteral("3"))->GramWeight, 150);

  db.Db().Patch_Duplicate_FoodMeasures();
  EXPECT_EQ(Rows(db.Connection()), (QStringList{"-7/3/150", "-7/9/1", "5/3/10"}));
  EXPECT_EQ(db.CommittedValue(kKeyColumns), QVariant("FoodID,MeasureID"));
  EXPECT_EQ(db.CommittedValue(kMarker), QVariant(qlonglong(1)));
  // The table made anew keeps its look-up by measure, and the triggers that
  // note a measure taken away, with what they noted before.
  EXPECT_EQ(db.CommittedValue("select count(*) from sqlite_master where name = 'FoodMeasure_MeasureID_idx'"),
            QVariant(qlonglong(1)));
  EXPECT_TRUE(BuiltInSchema::HasFoodMeasureRecord(db.Connection()));
  EXPECT_EQ(db.CommittedValue("select count(*) from FoodMeasureCheck"), QVariant(qlonglong(2)));
  RunSql(db.Connection(), QStringLiteral("delete from FoodMeasureCheck; delete from FoodMeasure where FoodID = 5"));
  EXPECT_EQ(db.CommittedValue("select count(*) from FoodMeasureCheck"), QVariant(qlonglong(2)));
  const QVariant stamp = db.CommittedValue("select Value from DataInfo where Name = 'Patch_Duplicate_FoodMeasures'");

  // Once done it is not run again.
  RunSql(db.Connection(), QStringLiteral("create table tFoodMeasure (x)"));
  db.Db().Patch_Duplicate_FoodMeasures();
  EXPECT_EQ(db.CommittedValue("select Value from DataInfo where Name = 'Patch_Duplicate_FoodMeasures'"), stamp);
}

TEST(FoodMeasureKey, AFailedRepairLeavesTheTableAsItWasAndNoMarker) {
  TempDatabase db;
  RunSql(db.Connection(), QStringLiteral("insert into FoodMeasure values (-7, 3, 150), (-7, 3, 999); "
                                         "create table tFoodMeasure (x)"));
  const RuntimeException error = Raised([&] { db.Db().Patch_Duplicate_FoodMeasures(); });
  EXPECT_TRUE(error.Message.contains(QStringLiteral("already exists"))) << error.Message.toStdString();
  EXPECT_FALSE(db.Connection().InTransaction());
  EXPECT_EQ(Rows(db.Connection()), (QStringList{"-7/3/150", "-7/3/999"}));
  EXPECT_EQ(db.CommittedValue(kKeyColumns), QVariant());
  EXPECT_EQ(db.CommittedValue(kMarker), QVariant(qlonglong(0)));
}

TEST(FoodMeasureKey, TheTemplateDatabaseCarriesTheKeyAndItsMarker) {
  const QString library = qEnvironmentVariable("ALIMORA_LIBRARY_DIR", QStringLiteral("library"));
  const QString file = QDir(library).filePath(QStringLiteral("AL.rsd"));
  ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
  EXPECT_EQ(ValueInFile(file, kKeyColumns), QVariant("FoodID,MeasureID"));
  EXPECT_EQ(ValueInFile(file, kMarker), QVariant(qlonglong(1)));
  // Its flags are checked once, so a new database need not look through them.
  EXPECT_EQ(ValueInFile(file, "select count(*) from DataInfo where Name = 'Patch_FlagTexts'"), QVariant(qlonglong(1)));
}

}  // namespace
