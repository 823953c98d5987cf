#include "RecipeFixture.h"

#include "core/Universals.h"
#include "data/clsFood.h"

namespace {

class RecipeFoods : public RecipeFixture {};

QStringList Names(const std::vector<clsFoodRef>& foods) {
  QStringList names;
  for (const clsFoodRef& food : foods) names << food->Name;
  return names;
}

TEST_F(RecipeFoods, TheFoodsOfARecipeComeOnceEachByNameWithoutMeasures) {
  // Recipe 2 holds food 103 three times.
  const std::vector<clsFoodRef> foods = clsFood::FindByRecipeID(Db(), 2);
  EXPECT_EQ(Names(foods), (QStringList{"Blood orange juice", "Orange"}));
  for (const clsFoodRef& food : foods) EXPECT_EQ(food->Measures->Count(), 0);
  EXPECT_EQ(foods[1]->FoodID, 103);
  EXPECT_EQ(foods[1]->Calories, 47.0F);
  EXPECT_EQ(Names(clsFood::FindByRecipeID(Db(), 3)), (QStringList{"Orange", "Orange salad"}));
  EXPECT_TRUE(clsFood::FindByRecipeID(Db(), 99).empty());
}

TEST_F(RecipeFoods, ADatabaseErrorIsRaisedAndRecipeZeroAsksNothing) {
  Exec(QStringLiteral("drop table RecipeItem"));
  const RuntimeException error = Raised([this] { clsFood::FindByRecipeID(Db(), 2); });
  EXPECT_TRUE(error.Message.contains(QStringLiteral("RecipeItem"))) << error.Message.toStdString();
  // Recipe 0 is answered without a query, so the missing table goes unnoticed.
  EXPECT_TRUE(clsFood::FindByRecipeID(Db(), 0).empty());
  Db().Close();
  EXPECT_TRUE(clsFood::FindByRecipeID(Db(), 2).empty());
}

TEST_F(RecipeFoods, AFoodWithOneMeasureHoldsExactlyThatMeasure) {
  const clsFoodRef food = clsFood::GetFoodWithMeasure(Db(), 100, 3);
  EXPECT_EQ(food->FoodID, 100);
  EXPECT_EQ(food->Name, QStringLiteral("Baked potato"));
  ASSERT_EQ(food->Measures->Count(), 1);
  const mudtMeasureRef measure = food->Measures->Item(QStringLiteral("3"));
  ASSERT_TRUE(measure);
  EXPECT_EQ(measure->Description, QStringLiteral("serving(s)"));
  EXPECT_EQ(measure->GramWeight, 173.0);
  EXPECT_EQ(food->GetFirstMeasure(), measure);
  EXPECT_EQ(food->GetFirstMeasureId(), 3);
  EXPECT_EQ(food->GetFirstMeasureDescription(), QStringLiteral("serving(s)"));

  for (const auto& [foodId, measureId] : {std::pair{100, 9999}, std::pair{100, 12345}, std::pair{555, 3}}) {
    const RuntimeException error = Raised(
        [this, foodId = foodId, measureId = measureId] { clsFood::GetFoodWithMeasure(Db(), foodId, measureId); });
    EXPECT_EQ(error.ErrorNumber, 0);
    EXPECT_EQ(error.Message, QStringLiteral("Record not found.")) << foodId << ' ' << measureId;
  }
}

TEST_F(RecipeFoods, MeasuresAreLookedUpByIdentifierAndAFoodWithoutMeasuresOffersOneEach) {
  clsFood food;
  food.Load(Db(), 100);  // measures by description: 9 "gram(s)", then 3 "serving(s)"
  EXPECT_EQ(food.GetFirstMeasureId(), 9);
  ASSERT_TRUE(food.GetMeasureById(3));
  EXPECT_EQ(food.GetMeasureById(3)->GramWeight, 173.0);
  EXPECT_FALSE(food.GetMeasureById(1));  // a position, not an identifier
  EXPECT_FALSE(food.GetMeasureById(0));

  clsFood bare;
  const mudtMeasureRef first = bare.GetFirstMeasure();
  EXPECT_EQ(first->MeasureID, 0);
  EXPECT_EQ(first->Description, QStringLiteral("1 each"));
  EXPECT_EQ(first->GramWeight, 1.0);
  EXPECT_NE(bare.GetFirstMeasure(), first);  // a new one each time
  EXPECT_EQ(bare.Measures->Count(), 0);
  EXPECT_EQ(bare.GetFirstMeasureId(), 0);
  EXPECT_EQ(bare.GetFirstMeasureDescription(), QStringLiteral("1 each"));
}

TEST(clsFoodSortKey, ALeadingAsteriskSortsTheNameFirst) {
  const QString soh = Universals::scSoh;
  const std::pair<QString, QString> cases[] = {
      {"*x", soh + "x"}, {"**x", soh + "*x"}, {"x*y", "x*y"}, {"*", soh}, {"", ""}};
  for (const auto& [name, key] : cases) {
    clsFood food;
    food.Name = name;
    EXPECT_EQ(food.NameAsQvrSortKey(), key) << name.toStdString();
  }
  EXPECT_LT(soh + "zebra", QStringLiteral(" apple"));
}

}  // namespace
