// The planner's food list follows foods and recipes written in the other
// windows while it is open, as the food editor's list does.
#include "LibraryFixture.h"

#include "app/gui/Features.h"
#include "nutrition/gui/frmFoodDetails.h"
#include "nutrition/gui/frmRecipes.h"
#include "ui/ListBoxKX.h"
#include "ui/TextField_NoFocus.h"
#include "ui/clsEnergyField.h"
#include "ui/clsNumberField.h"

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

TEST_F(MealsFollowOthers, FoodsAndRecipesWrittenElsewhereKeepThePlannersUnsavedDayAndAskNothing) {
  Exec("INSERT INTO FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) VALUES (66, 9, 0, 'Recipes')");
  frmMeals* planner = Open();
  ASSERT_NE(planner, nullptr);
  // Unsaved: the apple's servings typed as 3, and a bag of trail mix added.
  TypeServings(planner, 0, "3");
  ASSERT_TRUE(planner->AddToMeal(-6, basMain::MealCodeEnum::Breakfast, 22, QString(), 0, 1));
  planner->UpdateMeals();
  ASSERT_TRUE(planner->IsFormChanged());
  const QStringList stored = Stored();
  const QStringList before = GridRows(planner);
  ASSERT_EQ(before.size(), 2);
  // 460 kcal a serving of 1.5 bags of 50 g: a bag is 306.67 kcal.
  EXPECT_EQ(before[1], "Trail mix|1.00|bag (50 g)|306.67|9.33|30.00|19.33");

  basMain::OpenfrmFoodDetails();
  auto* editor = qobject_cast<frmFoodDetails*>(Windows::At(0));
  ASSERT_NE(editor, nullptr);
  editor->cnLoadFoodGrid_Action(editor->cnLoadFoodGrid);
  basMain::OpenWindow(QStringLiteral("frmRecipes"), Features::NewfrmRecipes);
  auto* recipes = qobject_cast<frmRecipes*>(Windows::At(0));
  ASSERT_NE(recipes, nullptr);
  recipes->cnLoadFoodGrid_Action(recipes->cnLoadFoodGrid);

  const auto plannerKept = [&](const char* what, const QStringList& rows) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(Prompter().mQuestions.empty()) << Prompter().mQuestions.front().mMessage.toStdString();
    EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('|').toStdString();
    EXPECT_EQ(GridRows(planner), rows);
    EXPECT_TRUE(planner->IsFormChanged());
    EXPECT_EQ(Stored(), stored);
    Prompter().mQuestions.clear();
  };

  // A new food saved in the food editor.
  editor->Add();
  editor->txtFoodName->SetText("Curd");
  editor->cboNewCategory->setCurrentIndex(editor->cboNewCategory->findText("Cereals"));
  editor->txtServingSize->SetText("1");
  editor->txtCalories->SetText("60");
  ASSERT_TRUE(editor->SaveData());
  plannerKept("a food added", before);

  // The planned trail mix corrected to 500 kcal: the row counts it at once.
  editor->grdFoods->SetListIndex(Names(editor->grdFoods).indexOf("Trail mix"));
  editor->txtCalories->SetText("500");
  ASSERT_TRUE(editor->SaveData());
  QStringList corrected = before;
  corrected[1] = "Trail mix|1.00|bag (50 g)|333.33|9.33|30.00|19.33";
  plannerKept("a planned food changed", corrected);

  // A recipe saved, then deleted, in the recipe window.
  QTest::mouseClick(recipes->cmdNewRecipe, Qt::LeftButton);
  recipes->grdFood->SetListIndex(Names(recipes->grdFood).indexOf("Apple"));
  QTest::mouseClick(recipes->cmdAddToRecipe, Qt::LeftButton);
  recipes->txtRecipeName->SetText("Raita");
  recipes->txtRecipeServings->SetText("2");
  recipes->Save();
  plannerKept("a recipe saved", corrected);
  Prompter().AnswerCaption("OK");
  recipes->Delete();
  Prompter().mQuestions.clear();  // the recipe window's own question
  plannerKept("a recipe deleted", corrected);

  // A food of the unsaved day cannot be deleted: its save would store a
  // meal of a food that is gone.
  Exec("INSERT INTO Food (FoodID, CategoryID, Name, Calories, ServingSize, Master) VALUES (-9, 30, 'Ragi', 90, 1, 0)");
  ASSERT_TRUE(planner->AddToMeal(-9, basMain::MealCodeEnum::Breakfast, 0, "serving", 0, 1));
  editor->RefreshFoods();
  editor->grdFoods->SetListIndex(Names(editor->grdFoods).indexOf("Ragi"));
  editor->Delete();
  EXPECT_TRUE(Prompter().mQuestions.empty());
  EXPECT_EQ(Prompter().mMessages, QStringList{"The meal planner's unsaved changes use this food. Please save or undo "
                                              "them in the meal planner first."});
  EXPECT_EQ(mDb.CommittedValue("SELECT count(*) FROM Food WHERE FoodID = -9"), QVariant(1));
  Prompter().mMessages.clear();

  // The day saved as the user left it.
  ASSERT_TRUE(planner->SaveData());
  EXPECT_EQ(Stored().filter("2024-03-15 0 "),
            QStringList({"2024-03-15 0 -9 1.0 0.0 serving", "2024-03-15 0 -6 1.0 50.0 bag",
                         "2024-03-15 0 100 3.0 182.0 medium", "2024-03-15 0 note Eat slowly"}));
}
