#include "RecipeModelFixture.h"

#include "nutrition/clsRecipeSummary.h"

namespace {

class RecipeSummary : public RecipeModelFixture {
protected:
  // What the health check does for one recipe: every ingredient row with
  // its food, summed per serving, then written into the summary food.
  bool Rebuild(qint64 recipeId, double servings, const QString& summaryFoodId) {
    const RecordSetRef rows = mDb.Connection().SQLSelect(
        QStringLiteral("SELECT RecipeItem.GramWeight, RecipeItem.NumberOfServings, Food.* FROM RecipeItem INNER JOIN "
                       "Food ON Food.FoodID = RecipeItem.FoodID WHERE RecipeItem.RecipeID = %1")
            .arg(recipeId));
    EXPECT_TRUE(rows && !mDb.Connection().Error());
    clsRecipeSummary summary;
    for (; !rows->Eof(); rows->MoveNext()) summary.AddIngredient(*rows, servings);
    return summary.UpdateSummaryFood(Db(), summaryFoodId);
  }

  QString SummaryFood(qint32 foodId) {
    return CommittedTexts(QStringLiteral("select Name || '|' || Calories || '|' || Fat || '|' || Sodium || '|' || "
                                         "Protein || '|' || TransFat || '|' || D || '|' || E || '|' || ServingSize "
                                         "from Food where FoodID = %1")
                              .arg(foodId))
        .value(0);
  }
};

TEST_F(RecipeSummary, EachIngredientCountsOnItsOwnBasisPerRecipeServing) {
  // apple pie 50 g x 2 / 100 / 4 = 0.25 of 250 kcal; Zucchini 2 / 1 / 4 = 0.5 of 120.
  // Every nutrient is summed, trans fat, vitamin D and E among them.
  EXPECT_TRUE(Rebuild(2, 4, QStringLiteral("-31")));
  EXPECT_EQ(SummaryFood(-31), QStringLiteral("Pie and greens|122.5|4.5|60.0|2.0|0.125|0.25|0.5|1.0"));
  ExpectNoTransaction();
}

TEST_F(RecipeSummary, MissingValuesAndFoodsAddNothing) {
  // Recipe 1 holds food 777, which has no row; apple pie's sodium is NULL;
  // Zucchini has no serving size, so each of its servings counts once, as
  // the planner counts it: 2 / 2 of its 120 kcal and 20 mg sodium.
  Exec(
      QStringLiteral("update Food set Sodium = NULL where FoodID = 100; update Food set ServingSize = 0 where FoodID "
                     "= -3"));
  EXPECT_TRUE(Rebuild(1, 2, QStringLiteral("-30")));
  // Bread 28.35 x 2 / 100 / 2 = 0.2835; apple pie 50 x 1 / 100 / 2 = 0.25.
  const QStringList values = SummaryFood(-30).split(u'|');
  EXPECT_NEAR(values[1].toDouble(), 250 * 0.2835 + 250 * 0.25 + 120, 1e-9);
  EXPECT_NEAR(values[3].toDouble(), 500 * 0.2835 + 20, 1e-9);
  EXPECT_EQ(values.mid(5), (QStringList{"0.125", "0.25", "0.5", "1.0"}));
}

TEST_F(RecipeSummary, ANutrientUnknownInEveryIngredientStaysUnknown) {
  // Recipe 2's foods: sodium unknown in both, carbohydrates never given; fat
  // unknown in the apple pie alone.
  Exec(
      QStringLiteral("update Food set Sodium = NULL where FoodID in (100, -3); update Food set Fat = NULL where "
                     "FoodID = 100"));
  EXPECT_TRUE(Rebuild(2, 4, QStringLiteral("-31")));
  // Fat: the Zucchini's 4 g x 2 / 4, a part of the whole the record keeps.
  EXPECT_EQ(CommittedTexts(QStringLiteral("select quote(Sodium) || ':' || quote(Carbohydrates) || ':' || quote(Fat) "
                                          "from Food where FoodID = -31")),
            QStringList{"NULL:NULL:2.0"});
  EXPECT_EQ(CommittedTexts(QStringLiteral("select Nutrient from PartialNutrient where FoodID = -31")),
            QStringList{"Fat"});
  // The record is the summary food's own: the part of a recipe used as an
  // ingredient makes a part of the recipe using it.
  Exec(
      QStringLiteral("insert into RecipeItem (RecipeID, FoodID, GramWeight, NumberOfServings) values (1, -31, 1, 1); "
                     "update Food set Fat = 1 where FoodID = 100"));
  EXPECT_TRUE(Rebuild(2, 4, QStringLiteral("-31")));
  EXPECT_EQ(CommittedTexts(QStringLiteral("select count(*) from PartialNutrient where FoodID = -31")),
            QStringList{"0"});
  Exec(QStringLiteral("insert into PartialNutrient (FoodID, Nutrient) values (-31, 'Protein')"));
  const PartialNutrients record = PartialNutrients::Read(mDb.Connection());
  const RecordSetRef rows = mDb.Connection().SQLSelect(
      "SELECT RecipeItem.GramWeight, RecipeItem.NumberOfServings, Food.* FROM RecipeItem INNER JOIN Food ON "
      "Food.FoodID = RecipeItem.FoodID WHERE RecipeItem.RecipeID = 1");
  clsRecipeSummary nested(&record);
  for (; !rows->Eof(); rows->MoveNext()) nested.AddIngredient(*rows, 2);
  EXPECT_TRUE(nested.UpdateSummaryFood(Db(), QStringLiteral("-30")));
  EXPECT_TRUE(CommittedTexts(QStringLiteral("select Nutrient from PartialNutrient where FoodID = -30"))
                  .contains(QStringLiteral("Protein")));
  // A deleted food takes its rows with it.
  Exec(QStringLiteral("delete from Food where FoodID = -30"));
  EXPECT_EQ(CommittedTexts(QStringLiteral("select count(*) from PartialNutrient where FoodID = -30")),
            QStringList{"0"});
}

TEST_F(RecipeSummary, NothingIsWrittenWithoutServingsOrAUsableFood) {
  const QString before = SummaryFood(-31);
  struct Case {
    const char* what;
    double servings;
    const char* id;
  };
  for (const Case& c :
       {Case{"no servings", 0, "-31"}, Case{"negative servings", -2, "-31"}, Case{"empty id", 4, ""},
        Case{"a name", 4, "Pie"}, Case{"text after the number", 4, "-31 or 1=1"}, Case{"no such food", 4, "-99"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Rebuild(2, c.servings, QString::fromLatin1(c.id)));
    EXPECT_EQ(SummaryFood(-31), before);
  }
  ExpectNoTransaction();
}

TEST_F(RecipeSummary, AFailedUpdateIsRolledBack) {
  Exec(QStringLiteral("create trigger Frozen before update on Food begin select raise(abort, 'frozen'); end"));
  const QString before = SummaryFood(-31);
  EXPECT_FALSE(Rebuild(2, 4, QStringLiteral("-31")));
  EXPECT_EQ(SummaryFood(-31), before);
  ExpectNoTransaction();
}

TEST_F(RecipeSummary, InsideACallersTransactionTheUpdateCommitsWithIt) {
  const QString before = SummaryFood(-31);
  Db().SqlTransactionOpen();
  EXPECT_TRUE(Rebuild(2, 4, QStringLiteral("-31")));
  EXPECT_EQ(SummaryFood(-31), before);
  Db().SqlTransactionClose();
  EXPECT_TRUE(SummaryFood(-31).startsWith(QStringLiteral("Pie and greens|122.5|")));
  ExpectNoTransaction();
}

TEST_F(RecipeSummary, ARowWithoutTheColumnsRaises) {
  const RecordSetRef rows = mDb.Connection().SQLSelect(QStringLiteral("select FoodID, Calories from Food"));
  clsRecipeSummary summary;
  Raised([&] { summary.AddIngredient(*rows, 4); });
}

}  // namespace
