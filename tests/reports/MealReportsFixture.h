#pragma once

#include "MealPlanFixture.h"
#include "core/DateExt.h"

// The meal planner's client and foods (MealPlanFixture.h), stored as
// [User] rows 1 (Jane Doe, 120 lb) and 2 (John Doe), with more in 2024:
// - April: the ten-nutrient foods Nuts (10/10/10 g, MonoFat -1) and Tea
//   (no macronutrients, MonoFat 0.5); Jane's 1 April breakfast of nuts
//   and lunch of tea, her 2 April dinner of tea;
// - May, for the grocery list: Rice (category 1, 100 g "cup"), Oats
//   (category 1, "bowl") and Pepper (category 99, which has no row);
//   Jane plans 2 apples "medium" 182 g, 1000 cups of rice, 1.5 bowls of
//   oats, 1/3 pepper "g" and 1000.5 g of chicken; John 3 apples "medium"
//   182 g; Jane 2 servings of the recipe Stew (summary food -600, 4
//   servings: 2 "oz" chicken at 28.35 g and 1 "cup" rice) and 1 serving of
//   the recipe Gruel (summary food -601, 0 servings, ingredient 1 cup of
//   rice);
// - June, for calorie tracking: the supplied foods Bread (250 kcal per
//   100 g) and Bulk (100 kcal per 100 g), the user food Meal (2000 kcal
//   per serving of 2); Jane eats on 1 June 2 slices of bread without a
//   gram weight and one Meal stored with 250 g (1500 kcal), on 2 June
//   1501 g of Bulk (1501 kcal); the activity Walking burns 2.4 kcal per
//   hour and pound; Jane walks 25 minutes on 1 June, 9 on 2 June and 25 on
//   10 June, a day without meals.
class MealReports : public MealPlanReport {
protected:
  void SetUp() override {
    MealPlanReport::SetUp();
    RunSql(mDatabase.Connection(), R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, Weight) VALUES (1, 'Jane', 'Doe', 120), (2, 'John', 'Doe', 200);
      INSERT INTO Food (FoodID, CategoryID, Name, Protein, Carbohydrates, Fat, Calories, SaturatedFat, Cholesterol,
                        Fiber, Sodium, MonoFat, PolyFat, ServingSize)
        VALUES (100010, 2, 'Nuts', 10, 10, 10, 170, 1.5, 0, 2, 5, -1, 3, 1),
               (100011, 1, 'Tea', 0, 0, 0, 2, 0, 0, 0, 3, 0.5, 0.25, 1);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings)
        VALUES (1, '2024-04-01 00:00:00', 0, 100010, 100, 'g', 1),
               (1, '2024-04-01 00:00:00', 2, 100011, 100, 'cup', 1),
               (1, '2024-04-02 00:00:00', 4, 100011, 200, 'mug', 1);

      INSERT INTO Food (FoodID, CategoryID, Name, Protein, Carbohydrates, Fat, Calories, ServingSize)
        VALUES (100020, 1, 'Rice', 2, 28, 0.3, 130, 1),
               (100021, 1, 'Oats', 13, 68, 7, 389, 1),
               (100022, 99, 'Pepper', 1, 6, 0.3, 31, 1),
               (-600, 2, 'Stew', 20, 30, 5, 250, 1),
               (-601, 1, 'Gruel', 2, 28, 0.3, 130, 1);
      INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings, Preparation)
        VALUES (60, -600, 'Stew', 4, 'Brown the chicken.' || char(10) || 'Add the rice.'),
               (61, -601, 'Gruel', 0, NULL);
      INSERT INTO RecipeItem (RecipeItemID, RecipeID, FoodID, GramWeight, Measure, NumberOfServings)
        VALUES (1, 60, 100002, 28.35, 'oz', 2), (2, 60, 100020, 0, 'cup', 1), (3, 61, 100020, 0, 'cup', 1);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings)
        VALUES (1, '2024-05-01 00:00:00', 0, 100001, 182, 'medium', 2),
               (1, '2024-05-01 00:00:00', 2, 100020, 100, 'cup', 1000),
               (1, '2024-05-02 00:00:00', 0, 100021, 40, 'bowl', 1.5),
               (1, '2024-05-02 00:00:00', 4, 100022, 1, 'g', 0.3333333333333333),
               (1, '2024-05-02 00:00:00', 4, 100002, 1, 'g', 1000.5),
               (2, '2024-05-01 00:00:00', 0, 100001, 182, 'medium', 3),
               (1, '2024-05-03 00:00:00', 4, -600, 0, 'serving', 2),
               (1, '2024-05-03 00:00:00', 4, -601, 0, 'serving', 1);

      INSERT INTO Food (FoodID, CategoryID, Name, Calories, ServingSize)
        VALUES (100030, 3, 'Bread', 250, 1), (100031, 3, 'Bulk', 100, 1), (-700, 3, 'Meal', 2000, 2);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings)
        VALUES (1, '2024-06-01 00:00:00', 0, 100030, 0, 'slice', 2),
               (1, '2024-06-01 00:00:00', 4, -700, 250, 'plate', 1),
               (1, '2024-06-02 00:00:00', 2, 100031, 1501, 'g', 1);
      INSERT INTO ExerciseLog (ExerciseID, ExerciseName, CaloriesPerHour) VALUES (1, 'Walking', 2.4);
      INSERT INTO UserExerciseLog (UserID, ExerciseID, ExerciseDate, Duration, StepsTaken)
        VALUES (1, 1, '2024-06-01 00:00:00', 25, 0), (1, 1, '2024-06-02 00:00:00', 9, 0),
               (1, 1, '2024-06-10 00:00:00', 25, 0), (2, 1, '2024-06-01 00:00:00', 60, 0);
    )sql");
    mClient->Weight(120);
  }

  // The report of the kind over the period, through the dispatch with the
  // grocery values given.
  std::shared_ptr<clsReport> BuildOver(basMain::ReportTypeEnum kind, const NullableDate& start, const NullableDate& end,
                                       const QString& userIDs = QStringLiteral("(1)"),
                                       const QString& names = QStringLiteral("Doe, Jane"), qint64 multiplier = 1) {
    auto document = std::make_shared<clsReport>();
    mBuilder->MakeReport(*document, qint64(kind), mClient.get(), start, end, userIDs, names, multiplier);
    return document;
  }

  static NullableDate Day(int month, int day) { return NullableDate::FromParts(2024, month, day); }
  static QString Short(int month, int day) { return DateExt::ShortDate(Day(month, day)); }
};
