#include "data/BuiltInSchema.h"
#include "maintenance/FoodContentUpdate.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

// A database and a newer template that changes supplied food 1234, adds
// 5678 in a category the database lacks and a measure it lacks.
class ContentUpdate : public ::testing::Test {
protected:
  void SetUp() override {
    db.Db().Patch_Duplicate_FoodMeasures();
    RunSql(db.Connection(),
           "insert into FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) values (1, 1, 1, 'Fruits'); "
           "insert into Measure (MeasureID, Description) values (5, 'cup'), (7, 'slice'), (9, 'Scoop'); "
           "insert into Food (FoodID, CategoryID, Name, Calories, Master) values (1234, 1, 'Apple', 50, 1), "
           "(4321, 1, 'Pear', 57, 1), (-12, 1, 'My apple', 10, 0); "
           "insert into FoodMeasure (FoodID, MeasureID, GramWeight) values (1234, 5, 30), (1234, 7, 15), "
           "(4321, 5, 140)");
    source = std::make_shared<SQLiteDatabase>(FolderItem(TemplatePath()));
    ASSERT_TRUE(source->CreateDatabaseFile());
    BuiltInSchema::CreateTables(*source);
    RunSql(
        *source,
        "insert into FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) values (1, 1, 1, 'Fruits'), "
        "(99, 2, 0, 'Sports drinks'); "
        "insert into Measure (MeasureID, Description) values (5, 'cup'), (8, 'scoop'); "
        "insert into Food (FoodID, CategoryID, Name, Calories, Master, TransferID) values "
        "(1234, 1, 'Apple, raw', 52, 1, 'T1'), (5678, 99, 'Sports drink', 26, 1, 'T2'), (-12, 1, 'Other', 1, 0, ''); "
        "insert into FoodMeasure (FoodID, MeasureID, GramWeight) values (1234, 5, 28.35), (5678, 8, 250), "
        "(-12, 5, 1)");
    source->Close();
  }
  QString TemplatePath() const { return db.Folder() + "/Template.rsd"; }
  QByteArray FileBytes() {
    QFile file(db.Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QVariantList Rows(const QString& sql) { return ColumnValues(db.Connection(), sql); }

  TempDatabase db;
  std::shared_ptr<SQLiteDatabase> source;
};

}  // namespace

TEST_F(ContentUpdate, SuppliedFoodsTakeTheTemplatesValuesAndUserFoodsStay) {
  FoodContentUpdate task(db.Db(), FolderItem(TemplatePath()));
  task.Start();
  task.Wait();
  ASSERT_FALSE(task.TaskError) << task.TaskError->Message.toStdString();

  EXPECT_EQ(Rows("select FoodID || '|' || Name || '|' || Calories || '|' || CategoryID || '|' || "
                 "coalesce(TransferID, '') from Food order by FoodID"),
            QVariantList({"-12|My apple|10.0|1|", "1234|Apple, raw|52.0|1|T1", "4321|Pear|57.0|1|",
                          "5678|Sports drink|26.0|99|T2"}));
  // The new food's category came with it.
  EXPECT_EQ(Rows("select Name from FoodCategory order by CategoryID"), QVariantList({"Fruits", "Sports drinks"}));
  // Measures are matched by their exact description: "scoop" is new beside "Scoop".
  EXPECT_EQ(Rows("select Description from Measure order by MeasureID"),
            QVariantList({"cup", "slice", "Scoop", "scoop"}));
  EXPECT_EQ(Rows("select FoodID || ':' || Description || ':' || GramWeight from FoodMeasure join Measure using "
                 "(MeasureID) order by FoodID, Description"),
            QVariantList({"1234:cup:28.35", "1234:slice:15.0", "4321:cup:140.0", "5678:scoop:250.0"}));
}

TEST_F(ContentUpdate, AFailureHalfWayLeavesEverythingAsItWas) {
  RunSql(
      db.Connection(),
      "create trigger Refuse before insert on Food when new.FoodID = 5678 begin select raise(abort, 'refused'); end");
  const QByteArray before = FileBytes();
  FoodContentUpdate task(db.Db(), FolderItem(TemplatePath()));
  task.Start();
  task.Wait();
  ASSERT_TRUE(task.TaskError);
  EXPECT_EQ(task.TaskError->Message, "Error updating food. refused");
  EXPECT_TRUE(task.RollbackSafe);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(db.CommittedValue("select Name from Food where FoodID = 1234").toString(), "Apple");
}

TEST_F(ContentUpdate, ATemplateThatCannotBeAttachedFailsTheStartOfTheRun) {
  FoodContentUpdate task(db.Db(), FolderItem(db.Folder() + "/missing/AL.rsd"));
  task.TaskRun();
  ASSERT_TRUE(task.TaskError);
  EXPECT_TRUE(task.TaskError->Message.startsWith("The update source could not be opened. "))
      << task.TaskError->Message.toStdString();
  EXPECT_EQ(db.CommittedValue("select Name from Food where FoodID = 1234").toString(), "Apple");
}

TEST_F(ContentUpdate, AFoodMeasureTableWithoutItsKeyFailsTheRunWithTheDatabasesReason) {
  RunSql(db.Connection(),
         "drop table FoodMeasure; create table FoodMeasure (FoodID Integer, MeasureID Integer, "
         "GramWeight Double); insert into FoodMeasure values (1234, 5, 30)");
  const QByteArray before = FileBytes();
  FoodContentUpdate task(db.Db(), FolderItem(TemplatePath()));
  task.TaskRun();
  ASSERT_TRUE(task.TaskError);
  EXPECT_TRUE(task.TaskError->Message.startsWith("Error updating FoodMeasure. ON CONFLICT clause does not match"))
      << task.TaskError->Message.toStdString();
  EXPECT_TRUE(task.RollbackSafe);
  EXPECT_EQ(FileBytes(), before);
}
