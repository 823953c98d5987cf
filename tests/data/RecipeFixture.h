#pragma once

#include "data/FoodFixture.h"
#include "framework/SQLiteDatabase.h"

// FoodFixture and three users' recipes, each with its summary food (a user
// food of category 66 and serving size 1 with measure 3 of 100 g):
// - 1 "Potato bake" (4 servings): summary food -20 (TransferID "bake-1"),
//   ingredients 100 and -7; in Ann's meals on two days and in Bob's.
// - 2 "Orange salad" (2 servings): summary food -21, ingredients 103 three
//   times and 104; itself an ingredient of recipe 3.
// - 3 "Fruit plate" (1 serving): summary food -22, ingredients -21 and 103;
//   in no meal.
class RecipeFixture : public FoodFixture {
protected:
  void SetUp() override {
    FoodFixture::SetUp();
    Exec(R"sql(
      INSERT INTO Food (FoodID, CategoryID, Name, Calories, ServingSize, MaxIntakeMale, MaxIntakeFemale, Master,
                        TransferID)
        VALUES (-20, 66, 'Potato bake', 150, 1, 1, 1, 0, 'bake-1'),
               (-21, 66, 'Orange salad', 60, 1, 1, 1, 0, ''),
               (-22, 66, 'Fruit plate', 90, 1, 1, 1, 0, '');
      INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) VALUES (-20, 3, 100), (-21, 3, 100), (-22, 3, 100);
      INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings, Preparation)
        VALUES (1, -20, 'Potato bake', 4, 'Bake.'), (2, -21, 'Orange salad', 2, 'Slice.'),
               (3, -22, 'Fruit plate', 1, 'Arrange.');
      INSERT INTO RecipeItem (RecipeID, FoodID, GramWeight, Measure, NumberOfServings)
        VALUES (1, 100, 173, 'serving(s)', 2), (1, -7, 150, 'serving(s)', 1),
               (2, 103, 1, 'gram(s)', 100), (2, 104, 1, 'gram(s)', 50), (2, 103, 1, 'gram(s)', 20),
               (2, 103, 1, 'gram(s)', 30),
               (3, -21, 100, 'serving(s)', 1), (3, 103, 1, 'gram(s)', 80);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, NumberOfServings)
        VALUES (1, '2024-03-05 00:00:00', 2, -20, 100, 1),
               (1, '2024-03-06 00:00:00', 2, -20, 100, 1),
               (2, '2024-03-05 00:00:00', 4, -20, 100, 2);
    )sql");
  }

  qint64 Count(const QString& sql) { return Committed(sql).value(0).toLongLong(); }

  // The rows of the four tables that hold recipes, as a second connection
  // sees them: a change anywhere changes the text.
  QString RecipeTables() {
    QStringList parts;
    for (const char* sql : {"select FoodID || ':' || Name || ':' || Calories from Food where FoodID < -10",
                            "select FoodID || ':' || MeasureID from FoodMeasure where FoodID < -10",
                            "select RecipeID || ':' || SummaryFoodID || ':' || RecipeName from RecipeFoods",
                            "select RecipeID || ':' || FoodID || ':' || NumberOfServings from RecipeItem"}) {
      QStringList rows;
      for (const QVariant& row : Committed(QString::fromLatin1(sql) + QStringLiteral(" order by 1"))) {
        rows << row.toString();
      }
      parts << rows.join(u',');
    }
    return parts.join(u'|');
  }

  // No transaction is left open on the connection or counted by the object.
  void ExpectNoTransaction() {
    EXPECT_EQ(Db().SqlTransactionCount, 0);
    EXPECT_FALSE(mDb.Connection().InTransaction());
  }
};
