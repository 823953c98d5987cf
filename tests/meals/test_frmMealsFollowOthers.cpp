// The planner's food list follows foods and recipes written in the other
// windows while it is open, as the food editor's list does.
#include "LibraryFixture.h"

#include "app/gui/Features.h"
#include "nutrition/gui/frmFoodDetails.h"
#include "nutrition/gui/frmRecipes.h"
#include "ui/ListBoxKX.h"

namespace {

using MealsFollowOthers = LibraryFixture;

QStringList Names(const QTableView* list) {
  QStringList names;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    names << list->model()->index(row, 1).data().toString();
  }
  return names;
}

}  // namespace

TEST_F(MealsFollowOthers, ARecipeSavedOrDeletedInTheRecipeWindowComesAndGoesInThePlannerAndTheFoodEditor) {
  Exec("INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (66, 9, 0, 'Recipes')");
  frmMeals* planner = Open();
  ASSERT_NE(planner, nullptr);
  CountFills(planner);
  ShowFoods(planner);
  Search(planner, "raita");
  EXPECT_TRUE(FoodRows(planner).isEmpty());
  basMain::OpenfrmFoodDetails();
  auto* editor = qobject_cast<frmFoodDetails*>(Windows::At(0));
  ASSERT_NE(editor, nullptr);
  editor->cnLoadFoodGrid_Action(editor->cnLoadFoodGrid);
  ASSERT_FALSE(Names(editor->grdFoods).contains("Raita"));

  // A new recipe of a cup of apple, saved in the recipe window.
  basMain::OpenWindow(QStringLiteral("frmRecipes"), Features::NewfrmRecipes);
  auto* recipes = qobject_cast<frmRecipes*>(Windows::At(0));
  ASSERT_NE(recipes, nullptr);
  recipes->cnLoadFoodGrid_Action(recipes->cnLoadFoodGrid);
  QTest::mouseClick(recipes->cmdNewRecipe, Qt::LeftButton);
  recipes->grdFood->SetListIndex(Names(recipes->grdFood).indexOf("Apple"));
  QTest::mouseClick(recipes->cmdAddToRecipe, Qt::LeftButton);
  recipes->txtRecipeName->SetText("Raita");
  recipes->txtRecipeServings->SetText("2");
  recipes->Save();
  ASSERT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('|').toStdString();
  ASSERT_TRUE(WaitFor([&] { return FoodRows(planner) == QStringList{"Raita"}; })) << "the planner lists the recipe";
  EXPECT_EQ(SelectedFood(planner), "Raita");
  EXPECT_TRUE(Names(editor->grdFoods).contains("Raita")) << "so does the food editor";

  // Deleted there, it is gone from both.
  Prompter().AnswerCaption("OK");
  recipes->Delete();
  ASSERT_TRUE(WaitFor([&] { return FoodRows(planner).isEmpty(); })) << FoodRows(planner).join('|').toStdString();
  EXPECT_FALSE(Names(editor->grdFoods).contains("Raita"));
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('|').toStdString();
}
