#include "maintenance/FoodDeduplication.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

// Three identical "Oat Bran" user foods, -17 and -40 in use by a meal, a
// favourite, a meal favourite and a recipe; -3 is that recipe's summary food;
// "oat bran" differs by letter case.
class DuplicateFoods : public ::testing::Test {
protected:
  void SetUp() override {
    RunSql(db.Connection(),
           "insert into Food (FoodID, Name, Master, Calories, ServingSize, CategoryID) values "
           "(-3, 'Oat Bran', 0, 246, 100, 8), (-17, 'Oat Bran', 0, 246, 100, 8), (-40, 'Oat Bran', 0, 246, 100, 8), "
           "(-41, 'oat bran', 0, 246, 100, 8), (-50, 'Rye', 0, 1, 1, 1), (-51, 'Rye', 0, 2, 1, 1), "
           "(5, 'Oat Bran', 1, 246, 100, 8); "
           "insert into Measure (MeasureID, Description) values (3, '100 g'), (12, 'cup'); "
           "insert into FoodMeasure (FoodID, MeasureID, GramWeight) values (-17, 3, 100), (-40, 3, 100), "
           "(-40, 12, 94); "
           "insert into MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, NumberOfServings, MeasureID) "
           "values (1, '2024-05-01 00:00:00', 1, -40, 100, 1, 3); "
           "insert into Favorite (UserId, FoodID) values (1, -40); "
           "insert into MealFavoriteItem (MealFavoriteName, FoodID, GramWeight, NumberOfServings) "
           "values ('Breakfast', -40, 100, 1); "
           "insert into RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings) values (1, -3, 'Muesli', 2); "
           "insert into RecipeItem (RecipeItemID, RecipeID, FoodID, GramWeight, NumberOfServings) "
           "values (1, 1, -40, 100, 1), (2, 1, -17, 100, 1)");
    RunSql(db.Connection(), "create unique index FoodMeasureKey on FoodMeasure (FoodID, MeasureID)");
  }
  QByteArray FileBytes() {
    QFile file(db.Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QVariantList Ids(const QString& table) {
    return ColumnValues(db.Connection(), "select FoodID from " + table + " order by FoodID");
  }

  TempDatabase db;
};

}  // namespace

TEST_F(DuplicateFoods, TheGreatestIdSurvivesTakesEveryReferenceAndTheSummaryFoodStays) {
  EXPECT_EQ(FoodDeduplication::DuplicateCountEstimate(db.Connection()), 2);  // -40 beyond -17, -51 beyond -50
  FoodDeduplication task(db.Db());
  task.Start();
  task.Wait();
  ASSERT_FALSE(task.TaskError) << task.TaskError->Message.toStdString();

  EXPECT_EQ(Ids("Food"), QVariantList({-51, -50, -41, -17, -3, 5}));
  EXPECT_EQ(Ids("MealItem"), QVariantList{-17});
  EXPECT_EQ(Ids("Favorite"), QVariantList{-17});
  EXPECT_EQ(Ids("MealFavoriteItem"), QVariantList{-17});
  EXPECT_EQ(Ids("RecipeItem"), QVariantList({-17, -17}));
  EXPECT_EQ(db.CommittedValue("select SummaryFoodID from RecipeFoods").toInt(), -3);
  // The survivor took over the measure only the copy had, with its weight.
  EXPECT_EQ(ColumnValues(db.Connection(), "select MeasureID || ':' || GramWeight from FoodMeasure order by MeasureID"),
            QVariantList({"3:100.0", "12:94.0"}));
  // A name (Oat Bran, Rye) and a merged copy: three steps of two estimated;
  // the bar stops at full.
  EXPECT_EQ(task.StepIndex, 3);
  EXPECT_EQ(task.PercentComplete(), 100);
  EXPECT_EQ(FoodDeduplication::DuplicateCountEstimate(db.Connection()), 1);  // the two Rye differ
}

TEST_F(DuplicateFoods, ACancelHalfWayLeavesTheFileByteForByteAsItWas) {
  const QByteArray before = FileBytes();
  FoodDeduplication task(db.Db());
  // Step 2 comes once the first name has been merged.
  task.AfterStep = [](UpkeepTask& running) {
    if (running.StepIndex == 2) running.Cancel();
  };
  task.Start();
  task.Wait();
  ASSERT_TRUE(task.TaskError);
  EXPECT_EQ(task.TaskError->ErrorNumber, -1);
  EXPECT_EQ(task.TaskError->Message, "User canceled the operation.");
  EXPECT_TRUE(task.RollbackSafe);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(Ids("MealItem"), QVariantList{-40});
}
