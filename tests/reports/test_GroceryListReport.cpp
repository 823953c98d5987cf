#include "MealReportsFixture.h"

namespace {

using R = basMain::ReportTypeEnum;

const QString kGroceryHeader = "{#c8c8c8} Food | Quantity |  | Measure";

// The lines from "Individual Foods" on: the list itself.
QStringList List(const clsReport& document) {
  const QStringList lines = RowDump::Lines(document);
  const qint64 first = lines.indexOf(QStringLiteral("Individual Foods"));
  return first < 0 ? QStringList() : lines.mid(first);
}

}  // namespace

TEST_F(MealReports, TheGroceryListGroupsFoodsByCategoryAndListsEachRecipesIngredients) {
  const auto document = BuildOver(R::GroceryList, Day(5, 1), Day(5, 3));
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();
  const QStringList lines = RowDump::Lines(*document);
  const qint64 title = lines.indexOf("Grocery List For:  | Doe, Jane");
  ASSERT_GT(title, 2) << RowDump::Text(*document).toStdString();
  EXPECT_EQ(lines.mid(title - 2, 5),
            QStringList({" ", " ", "Grocery List For:  | Doe, Jane",
                         "For the Date Range:  | " + Short(5, 1) + " to " + Short(5, 3), " "}));
  // Foods by name within their category; quantities whole, fractional and
  // grouped; the recipe of no servings lists 0; the category without a
  // row has an empty heading; a food after a recipe stands under its
  // category's heading again.
  const QStringList expected = {
      "Individual Foods",
      kGroceryHeader,
      "Fruits",
      "      Apple | 2 |  | medium",
      " ",
      // A user's recipe says how many of its servings the list is for.
      "Recipe: Gruel - 1 serving(s)",
      kGroceryHeader,
      "Rice | 0 |  | cup",
      // After a recipe the category's heading comes again, so its foods
      // never read as the recipe's ingredients.
      " ",
      "Fruits",
      "      Oats | 1.5 |  | bowl",
      "      Rice | 1000 |  | cup",
      " ",
      "Meats",
      "      Chicken | 1,000.5 |  | g",
      " ",
      "Recipe: Stew - 2 serving(s)",
      kGroceryHeader,
      "Chicken | 1 |  | oz",
      "Rice | 0.5 |  | cup",
      " ",
      "",
      "      Pepper | 0.33 |  | g",
  };
  EXPECT_EQ(List(*document), expected) << RowDump::Text(*document).toStdString();
  EXPECT_TRUE(RowDump::Lines(*document, clsReport::SectionReportFooter).isEmpty());
}

TEST_F(MealReports, TheGroceryMultiplierAppliesToFoodsAndRecipeIngredients) {
  const QStringList lines = List(*BuildOver(R::GroceryList, Day(5, 1), Day(5, 3), "(1)", "Doe, Jane", 3));
  for (const char* row :
       {"      Apple | 6 |  | medium", "      Oats | 4.5 |  | bowl", "      Rice | 3000 |  | cup",
        "      Chicken | 3,001.5 |  | g", "      Pepper | 1 |  | g", "Chicken | 3 |  | oz", "Rice | 1.5 |  | cup"}) {
    EXPECT_TRUE(lines.contains(QString::fromLatin1(row))) << row << "\n" << lines.join("\n").toStdString();
  }
}

TEST_F(MealReports, AFamilysServingsOfOneFoodMeasureAndWeightAreSummedIntoOneRow) {
  const auto document = BuildOver(R::GroceryList, Day(5, 1), Day(5, 1), "(1, 2)", "Jane & John Doe", 1);
  const QStringList lines = RowDump::Lines(*document);
  EXPECT_TRUE(lines.contains("Grocery List For:  | Jane & John Doe"));
  EXPECT_EQ(List(*document), QStringList({"Individual Foods", kGroceryHeader, "Fruits", "      Apple | 5 |  | medium",
                                          "      Rice | 1000 |  | cup"}));
}

TEST_F(MealReports, AGroceryListWithoutPlannedFoodsSaysSo) {
  const QStringList lines = RowDump::Lines(*BuildOver(R::GroceryList, Day(5, 20), Day(5, 21)));
  EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({" ", "No Data Available"}));
  EXPECT_FALSE(lines.contains("Individual Foods"));
}

TEST_F(MealReports, TheGroceryClientListIsReadAsNumbersAndAnythingElseIsRefused) {
  EXPECT_EQ(clsReports::GroceryClientIds("(1, 2)"), QList<qint32>({1, 2}));
  EXPECT_EQ(clsReports::GroceryClientIds(" ( 7 ) "), QList<qint32>({7}));
  EXPECT_EQ(clsReports::GroceryClientIds("-3,4"), QList<qint32>({-3, 4}));
  for (const char* text : {"", "()", "(1, )", "(1) OR 1=1", "(1); DROP TABLE MealItem", "(99999999999)"}) {
    EXPECT_THROW(clsReports::GroceryClientIds(QString::fromLatin1(text)), RuntimeException) << text;
  }

  // The report then stops at its heading with the message.
  const QStringList lines =
      RowDump::Lines(*BuildOver(R::GroceryList, Day(5, 1), Day(5, 3), "(1) OR 1=1", "Doe, Jane", 1));
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_EQ(Prompter().mMessages[0],
            "The report could not be built due to an error: -1 The grocery list's clients are not a list of numbers: "
            "(1) OR 1=1");
  EXPECT_FALSE(lines.contains("Individual Foods"));
  EXPECT_FALSE(lines.contains("No Data Available"));
}

TEST_F(MealReports, WeighedAmountsAndARecipesServingPrintWithTheirGramsAndCountThem) {
  // Curd and ghee as the food editor keeps user foods whose serving weighs
  // 100 g; Khichdi a user recipe of 4 servings of 225 g, its ghee a
  // tablespoon. Jane plans a cup of curd and 2 servings of Khichdi.
  RunSql(mDatabase.Connection(), R"sql(
    INSERT INTO Measure (MeasureID, Description) VALUES (7, 'tablespoon'), (40, 'cup'), (44, 'serving');
    INSERT INTO Food (FoodID, CategoryID, Name, Protein, Carbohydrates, Fat, Calories, ServingSize)
      VALUES (-710, 1, 'Curd', 3.1, 4.7, 3.1, 60, 1), (-711, 1, 'Ghee', 0, 0, 100, 900, 1),
             (-712, 2, 'Khichdi', 6, 30, 5, 230, 1);
    INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight)
      VALUES (-710, 40, 240), (-710, 44, 100), (-711, 7, 15), (-711, 44, 100), (-712, 44, 225);
    INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings) VALUES (62, -712, 'Khichdi', 4);
    INSERT INTO RecipeItem (RecipeItemID, RecipeID, FoodID, GramWeight, Measure, NumberOfServings)
      VALUES (10, 62, -711, 15, 'tablespoon', 1), (11, 62, 100020, 100, 'cup', 8.85);
    INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
      VALUES (1, '2024-05-10 00:00:00', 0, -710, 240, 'cup', 1, 40),
             (1, '2024-05-10 00:00:00', 4, -712, 225, 'serving', 2, 44);
  )sql");
  EXPECT_EQ(List(*BuildOver(R::GroceryList, Day(5, 10), Day(5, 10))),
            QStringList({"Individual Foods", kGroceryHeader, "Fruits", "      Curd | 1 |  | cup (240 g)", " ",
                         "Recipe: Khichdi - 2 serving(s) (225 g)", kGroceryHeader, "Ghee | 0.5 |  | tablespoon (15 g)",
                         "Rice | 4.43 |  | cup"}));

  // The meal planner report counts the cup as 2.4 servings of 100 g and the
  // recipe by its servings: 144 + 460 kcal.
  const QStringList plan = RowDump::Lines(*BuildOver(R::MealPlanner, Day(5, 10), Day(5, 10)));
  EXPECT_TRUE(plan.filter(QRegularExpression("^\\d+ \\| 1\\.00 \\|  \\| cup \\(240 g\\) \\| Curd \\| 7\\.4 \\| 11 \\| "
                                             "7\\.4 \\| 144$"))
                  .size() == 1)
      << plan.join('\n').toStdString();
  EXPECT_TRUE(plan.filter(QRegularExpression("\\| 2\\.00 \\|  \\| serving \\(225 g\\) \\| Khichdi \\| 12 \\| "
                                             "60 \\| 10 \\| 460$"))
                  .size() == 1)
      << plan.join('\n').toStdString();
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();
}
