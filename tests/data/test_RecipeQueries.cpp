#include "RecipeFixture.h"

#include "framework/Dictionary.h"

namespace {

class RecipeQueries : public RecipeFixture {};

TEST_F(RecipeQueries, ARecipeInClientsMealsIsRefusedWithTheirNames) {
  const QString before = RecipeTables();
  EXPECT_EQ(Db().RecipeFoodsDelete(1),
            QStringLiteral("The following users have meals containing this recipe:\r\n"
                           "Smith, Ann; Jones, Bob.\r\n"
                           "This recipe cannot be deleted until these users remove this recipe from their meals."));
  EXPECT_EQ(RecipeTables(), before);
  ExpectNoTransaction();

  // Inside a caller's transaction the refusal leaves that transaction open.
  Db().SqlTransactionOpen();
  EXPECT_NE(Db().RecipeFoodsDelete(1), QStringLiteral("OK"));
  EXPECT_EQ(Db().SqlTransactionCount, 1);
  EXPECT_TRUE(mDb.Connection().InTransaction());
  Db().SqlTransactionClose();
}

TEST_F(RecipeQueries, ASummaryFoodThatAnotherRecipeUsesStaysWithItsMeasures) {
  struct Case {
    const char* name;
    const char* setup;
    qint32 recipe;
    qint32 summaryFood;
  };
  const Case cases[] = {
      // Recipe 2's summary food is an ingredient of recipe 3.
      {"ingredient of another recipe", "", 2, -21},
      // A fourth recipe names recipe 3's summary food as its own.
      {"summary food of another recipe",
       "INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings) VALUES (4, -22, 'Plate 2', 1)", 3,
       -22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.setup != 0) Exec(QString::fromLatin1(c.setup));
    const qint64 otherItems =
        Count(QStringLiteral("select count(*) from RecipeItem where RecipeID <> %1").arg(c.recipe));
    EXPECT_EQ(Db().RecipeFoodsDelete(c.recipe), QStringLiteral("OK"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Food where FoodID = %1").arg(c.summaryFood)), 1);
    EXPECT_EQ(MeasureRows(c.summaryFood), QStringList{"3:100"});
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RecipeFoods where RecipeID = %1").arg(c.recipe)), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RecipeItem where RecipeID = %1").arg(c.recipe)), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RecipeItem")), otherItems);
    ExpectNoTransaction();
  }
}

TEST_F(RecipeQueries, ARecipeNoOneUsesLeavesAllFourTables) {
  EXPECT_EQ(Db().RecipeFoodsDelete(3), QStringLiteral("OK"));
  EXPECT_EQ(Count("select count(*) from Food where FoodID = -22"), 0);
  EXPECT_TRUE(MeasureRows(-22).isEmpty());
  EXPECT_EQ(Count("select count(*) from RecipeFoods where RecipeID = 3"), 0);
  EXPECT_EQ(Count("select count(*) from RecipeItem where RecipeID = 3"), 0);
  // Its ingredient, recipe 2's summary food, stays.
  EXPECT_EQ(Count("select count(*) from Food where FoodID = -21"), 1);
  ExpectNoTransaction();
}

TEST_F(RecipeQueries, AnUnknownRecipeRaisesAndDeletesNothing) {
  const QString before = RecipeTables();
  const RuntimeException error = Raised([&] { Db().RecipeFoodsDelete(99); });
  EXPECT_EQ(error.ErrorNumber, 0);
  EXPECT_EQ(error.Message, QStringLiteral("Record not found."));
  EXPECT_EQ(RecipeTables(), before);
  ExpectNoTransaction();
}

TEST_F(RecipeQueries, TheRecipeListHoldsRecipesWhoseSummaryFoodIsAUserFood) {
  Exec(R"sql(
    INSERT INTO Food (FoodID, Name, Master) VALUES (-30, 'No flag', NULL);
    INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings)
      VALUES (10, 101, 'Supplied summary', 1), (11, -30, 'Unflagged summary', 1), (12, -99, 'Missing summary', 1);
  )sql");
  const RecordSetRef rows = Db().RecipeFoodsGetList();
  EXPECT_EQ(ColumnValues(rows, "RecipeName"), (QVariantList{"Fruit plate", "Orange salad", "Potato bake"}));
}

TEST_F(RecipeQueries, RecipeNamesAreKeysComparedExactly) {
  Exec(
      "INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings) VALUES (4, -20, 'Potato bake', "
      "1)");
  const std::shared_ptr<Dictionary> names = Db().RecipeFoodsNamesAsDictionary();
  EXPECT_EQ(names->Keys(), (QVariantList{"Fruit plate", "Orange salad", "Potato bake"}));
  EXPECT_TRUE(names->HasKey(QStringLiteral("Orange salad")));
  EXPECT_FALSE(names->HasKey(QStringLiteral("orange salad")));
  // The importer adds the names it brings in.
  names->SetValue(QStringLiteral("orange salad"), QString());
  EXPECT_EQ(names->Count(), 4);

  Exec("delete from RecipeFoods");
  EXPECT_EQ(Db().RecipeFoodsNamesAsDictionary()->Count(), 0);
}

TEST_F(RecipeQueries, AnIngredientFoodComesWithTheChosenMeasureOnly) {
  const RecordSetRef rows = Db().RecipeFoodGetNewFood(100, 3);
  ASSERT_FALSE(rows->Eof());
  EXPECT_EQ(rows->Field("Name").StringValue(), QStringLiteral("Baked potato"));
  EXPECT_EQ(rows->Field("GramWeight").DoubleValue(), 173.0);
  EXPECT_EQ(rows->Field("MeasureID").IntegerValue(), 3);
  EXPECT_EQ(rows->Field("Measure").StringValue(), QStringLiteral("serving(s)"));
  EXPECT_EQ(rows->Field("Description").StringValue(), QStringLiteral("serving(s)"));
  rows->MoveNext();
  EXPECT_TRUE(rows->Eof());
  EXPECT_TRUE(Db().RecipeFoodGetNewFood(100, 9999)->Eof());
}

TEST_F(RecipeQueries, ThePreparationReportReadsTheRecipeWithEachIngredientsFood) {
  const RecordSetRef rows = Db().ReportGetRecipePreparation(3);
  QStringList lines;
  for (; !rows->Eof(); rows->MoveNext()) {
    lines << QStringList{rows->Field("RecipeName").StringValue(),       rows->Field("RecipeServings").StringValue(),
                         rows->Field("Preparation").StringValue(),      rows->Field("Name").StringValue(),
                         rows->Field("NumberOfServings").StringValue(), rows->Field("Measure").StringValue(),
                         rows->Field("GramWeight").StringValue(),       rows->Field("Calories").StringValue(),
                         rows->Field("ServingSize").StringValue(),      rows->Field("FoodID").StringValue()}
                 .join(u'|');
    EXPECT_GT(rows->Field("RecipeItemID").IntegerValue(), 0);
  }
  lines.sort();
  EXPECT_EQ(lines, (QStringList{"Fruit plate|1|Arrange.|Orange salad|1.0|serving(s)|100.0|60.0|1.0|-21",
                                "Fruit plate|1|Arrange.|Orange|80.0|gram(s)|1.0|47.0|100.0|103"}));
}

TEST_F(RecipeQueries, ReadyMadeRecipesAreListedByTitle) {
  Exec(
      "INSERT INTO Recipe (RecipeID, Title, Recipe, Mealtype, Calories) VALUES (1, 'Stew', '...', 'Dinner', 400), "
      "(2, 'Oat porridge', '...', 'Breakfast', 250)");
  EXPECT_EQ(ColumnValues(Db().RecipeGetList(), "Title"), (QVariantList{"Oat porridge", "Stew"}));
}

TEST_F(RecipeQueries, TheUseCountOfASummaryFood) {
  EXPECT_EQ(Db().RecipeFoodsSummaryFoodUseCount(-20), 1);
  EXPECT_EQ(Db().RecipeFoodsSummaryFoodUseCount(-99), 0);
}

}  // namespace
