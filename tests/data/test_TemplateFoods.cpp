// The supplied foods of the template database that the build makes from the
// seed folder: the Indian Food Composition Tables 2017, their food groups and
// measures, as a new database receives them.
#include "data/clsDatabase.h"
#include "data/clsFood.h"
#include "support/SeedData.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <QStringList>
#include <optional>

namespace {

const QStringList kNutrients = {"Calories",
                                "Fat",
                                "Sodium",
                                "Carbohydrates",
                                "SaturatedFat",
                                "Cholesterol",
                                "Protein",
                                "Fiber",
                                "Sugars",
                                "Pot",
                                "A",
                                "Thi",
                                "Rib",
                                "Nia",
                                "B6",
                                "B12",
                                "Fol",
                                "C",
                                "Calc",
                                "Iron",
                                "Mag",
                                "Zn",
                                "MonoFat",
                                "PolyFat",
                                "Folate",
                                "Phosphorus",
                                "TransFat",
                                "E",
                                "D",
                                "K",
                                "Chromium",
                                "Copper",
                                "Iodine",
                                "Selenium",
                                "Alcohol",
                                "Caffeine"};
// The book gives these for every food but the oils and fats; a 0 among them is a value.
const QStringList kProximates = {"Calories", "Protein", "Fat", "Carbohydrates", "Fiber"};

class TemplateFoods : public ::testing::Test {
protected:
  qint64 Count(const QString& sql) { return ColumnValues(mDb.Connection(), sql).value(0).toLongLong(); }

  // One food's column as stored: nullopt for NULL.
  std::optional<double> Stored(qint32 foodId, const QString& column) {
    const QVariantList values =
        ColumnValues(mDb.Connection(), QStringLiteral("select %1 from Food where FoodID = %2").arg(column).arg(foodId));
    if (values.size() != 1) {
      ADD_FAILURE() << "no food " << foodId;
      return std::nullopt;
    }
    if (values[0].isNull()) return std::nullopt;
    return values[0].toDouble();
  }

  TempDatabase mDb{TempDatabase::CopyOf{TemplateDatabasePath()}};
};

TEST_F(TemplateFoods, EverySuppliedFoodIsCompleteAndCanBeAddedInGramsOrHundredGramServings) {
  EXPECT_EQ(Count("select count(*) from Food where FoodID > 0"), 542);
  EXPECT_EQ(Count("select count(*) from Food where FoodID > 0 and Calories is not null and Protein is not null "
                  "and Fat is not null and Carbohydrates is not null"),
            528);
  // The other 14, the oils and fats, carry energy and fat only.
  EXPECT_EQ(Count("select count(*) from Food where CategoryID = 20 and Calories > 0 and Fat > 0 and Protein is null "
                  "and Carbohydrates is null and Fiber is null"),
            14);

  // Nothing below may hold a row.
  EXPECT_EQ(Count("select count(*) from Food where FoodID > 0 and (Master is not 1 or ServingSize is not 1 "
                  "or TransferID is not '' or MaxIntakeMale is not null or MaxIntakeFemale is not null "
                  "or Name is null or trim(Name) = '')"),
            0);
  EXPECT_EQ(Count("select count(*) from Food where FoodID > 0 and CategoryID not in (select CategoryID from "
                  "FoodCategory)"),
            0);
  // The identifier is the food group's letter position x 1000 + the book's number.
  EXPECT_EQ(Count("select count(*) from Food where FoodID > 0 and FoodID / 1000 <> CategoryID"), 0);
  for (const auto& [measure, grams] : {std::pair{3, 100}, std::pair{9, 1}}) {
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Food where FoodID > 0 and FoodID not in (select FoodID "
                                   "from FoodMeasure where MeasureID = %1 and GramWeight = %2)")
                        .arg(measure)
                        .arg(grams)),
              0)
        << "measure " << measure;
  }
  EXPECT_EQ(Count("select count(*) from FoodMeasure where FoodID > 0 and MeasureID not in (3, 9)"), 0);

  // The food record offers the two measures as the meal planner lists them.
  clsFood milk;
  milk.Load(12002);
  ASSERT_EQ(milk.Measures->Count(), 2);
  EXPECT_EQ(milk.Measures->Item(QStringLiteral("3"))->Description, QStringLiteral("serving(s)"));
  EXPECT_EQ(milk.Measures->Item(QStringLiteral("3"))->GramWeight, 100);
  EXPECT_EQ(milk.Measures->Item(QStringLiteral("9"))->Description, QStringLiteral("gram(s)"));
  EXPECT_EQ(milk.Measures->Item(QStringLiteral("9"))->GramWeight, 1);
}

TEST_F(TemplateFoods, NoValueIsNegativeAndOnlyTheProximatesHoldAZero) {
  for (const QString& column : kNutrients) {
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Food where FoodID > 0 and %1 < 0").arg(column)), 0)
        << column.toStdString();
    if (kProximates.contains(column)) continue;
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Food where FoodID > 0 and %1 = 0").arg(column)), 0)
        << column.toStdString();
  }
  for (const char* column : {"B12", "Fol", "Iodine", "Alcohol", "Caffeine"}) {
    EXPECT_EQ(Count(QStringLiteral("select count(*) from Food where FoodID > 0 and %1 is not null").arg(column)), 0)
        << column;
  }
}

// Worked by hand from the package's rows (grams per 100 g, energy in kJ).
TEST_F(TemplateFoods, WholeCowMilkAndCoconutOilCarryTheBooksValues) {
  struct Case {
    qint32 food;
    const char* column;
    std::optional<double> expected;
  };
  const Case cases[] = {
      // L002 Milk, whole, Cow.
      {12002, "Calories", 72.9},             // enerc 305 kJ / 4.184 = 72.897
      {12002, "Protein", 3.26},              // protcnt 3.26 g
      {12002, "Fat", 4.48},                  // fatce 4.48 g
      {12002, "Carbohydrates", 4.94},        // choavldf 4.94 g
      {12002, "Fiber", 0},                   // fibtg 0: a proximate keeps it
      {12002, "Sugars", 4.89},               // fsugar 4.89 g
      {12002, "SaturatedFat", 2.707},        // fasat
      {12002, "TransFat", std::nullopt},     // fatrn 0: no value in the book
      {12002, "Cholesterol", std::nullopt},  // cholc 0
      {12002, "Calc", 118},                  // ca 0.118 g
      {12002, "Sodium", 25.46},              // na 0.02546 g
      {12002, "Pot", 115},                   // k 0.115 g
      {12002, "Iron", 0.15},                 // fe 0.00015 g
      {12002, "Folate", 7.03},               // folsum 0.00000703 g
      {12002, "Selenium", 0.95},             // se 9.5e-7 g
      {12002, "A", 22.8},                    // retol 0 + cartbeq 13.67 ug / 0.6 = 22.78 IU
      {12002, "D", 48.8},                    // vitd 1.22 ug x 40
      {12002, "E", 0.2086},                  // tocpha 0.14 mg x 1.49
      {12002, "B12", std::nullopt},
      // T001 Coconut oil: no energy in the package, fat x 37 kJ/g.
      {20001, "Calories", 884.32},  // 100 g x 37 kJ / 4.184 = 884.3
      {20001, "Fat", 100},
      {20001, "SaturatedFat", 90.86},
      {20001, "Protein", std::nullopt},
      {20001, "Carbohydrates", std::nullopt},
      {20001, "Fiber", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> stored = Stored(c.food, QString::fromLatin1(c.column));
    EXPECT_EQ(stored, c.expected) << c.food << ' ' << c.column;
  }
  EXPECT_EQ(ColumnValues(mDb.Connection(), "select Name from Food where FoodID in (12002, 20001) order by FoodID"),
            (QVariantList{"Milk, whole, Cow", "Coconut oil"}));
}

TEST_F(TemplateFoods, FoodGroupsAreTheCategoriesBesideRecipesAndRestaurantFoods) {
  const QVariantList categories =
      ColumnValues(mDb.Connection(),
                   "select CategoryID || '/' || CategoryOrder || '/' || ExchangeGroup || '/' || Name from FoodCategory "
                   "order by CategoryID");
  EXPECT_EQ(categories, (QVariantList{"1/1/1/Cereals and Millets",
                                      "2/2/1/Grain Legumes",
                                      "3/3/4/Green Leafy Vegetables",
                                      "4/4/4/Other Vegetables",
                                      "5/5/2/Fruits",
                                      "6/6/1/Roots and Tubers",
                                      "7/7/0/Condiments and Spices",
                                      "8/8/6/Nuts and Oil Seeds",
                                      "9/9/0/Sugars",
                                      "10/10/4/Mushrooms",
                                      "11/11/0/Miscellaneous Foods",
                                      "12/12/3/Milk and Milk Products",
                                      "13/13/5/Egg and Egg Products",
                                      "14/14/5/Poultry",
                                      "15/15/5/Animal Meat",
                                      "16/16/5/Marine Fish",
                                      "17/17/5/Marine Shellfish",
                                      "18/18/5/Marine Mollusks",
                                      "19/19/5/Fresh Water Fish and Shellfish",
                                      "20/20/6/Edible Oils and Fats",
                                      "66/66/0/Recipes",
                                      "69/42/0/Restaurant Foods"}));
  EXPECT_EQ(Count("select count(*) from Food where CategoryID in (66, 68, 69)"), 0);
  EXPECT_EQ(Count("select count(*) from Food where FoodID <= 0"), 0);

  EXPECT_EQ(ColumnValues(mDb.Connection(), "select MeasureID || ' ' || Description from Measure order by MeasureID"),
            (QVariantList{"3 serving(s)", "7 tablespoon", "9 gram(s)", "36 packet", "37 bottle", "38 ml"}));
  EXPECT_EQ(ColumnValues(mDb.Connection(), "select Value from DataInfo where Name = 'DatabaseVersion'"),
            QVariantList{"14"});
}

TEST_F(TemplateFoods, SearchingListsTheFoodsThatBeginWithTheTextFirst) {
  const struct {
    const char* text;
    QVariantList names;
  } cases[] = {
      {"rice",
       {"Rice bran oil", "Rice flakes", "Rice puffed", "Rice, parboiled, milled", "Rice, raw, brown",
        "Rice, raw, milled", "Ricebean"}},
      {"milk", {"Milk fish", "Milk, whole, Buffalo", "Milk, whole, Cow"}},
      // Names that only contain the text follow those that begin with it.
      {"potato",
       {"Potato, brown skin, big", "Potato, brown skin, small", "Potato, red skin", "Sweet potato, brown skin",
        "Sweet potato, pink skin"}},
  };
  for (const auto& c : cases) {
    const RecordSetRef rows = mDb.Db().FoodSearch(QString::fromLatin1(c.text), 0);
    EXPECT_EQ(ColumnValues(rows, "Name"), c.names) << c.text;
  }
}

}  // namespace
