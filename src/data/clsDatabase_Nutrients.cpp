#include "data/clsDatabase.h"

#include "core/RuntimeException.h"
#include "core/Universals.h"
#include "core/VarTypes.h"

#include <QRegularExpression>

// The selects behind the nutrient summary profiles: a client's average daily
// intake over the days with meals, and a recipe's values per serving against
// fixed reference goals.

namespace {

QString FirstMoment(const NullableDate& date) { return Universals::MinTime(date).SQLDateTime(); }
QString LastMoment(const NullableDate& date) { return Universals::MaxTime(date).SQLDateTime(); }

// Column names reach the statement as identifiers, so only plain names pass.
void CheckColumnNames(const QStringList& columns) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  for (const QString& column : columns) {
    if (!plain.match(column).hasMatch()) throw OutOfBoundsException();
  }
}

}  // namespace

qint64 clsDatabase::ReportNspMealDayCount(qint32 userId, const NullableDate& startDate, const NullableDate& endDate) {
  const QString sql = Universals::JoinToString(
      "select count(distinct date(MealDate))\nfrom MealItem \nWHERE MealItem.UserID = ", userId,
      "\nAND MealItem.MealDate >= '", FirstMoment(startDate), "'\nAND MealItem.MealDate <= '", LastMoment(endDate),
      "' ");
  const RecordSetRef rows = SelectVerified(sql, true);
  const qint64 days = rows->Eof() ? 0 : rows->IdxField(1).IntegerValue();
  rows->Close();
  return days;
}

RecordSetRef clsDatabase::ReportNspIntake(qint32 userId, const NullableDate& startDate, const NullableDate& endDate,
                                          const QStringList& columns, qint64 days) {
  CheckColumnNames(columns);
  const QString first = FirstMoment(startDate);
  const QString last = LastMoment(endDate);
  // The items are first summed per food (servings, and servings x grams),
  // so the 35 products are taken once per food eaten, not once per item:
  // supplied foods count per 100 g, user foods per serving of their
  // ServingSize (NULL, adding nothing, for a size of 0).
  const QString factor =
      QStringLiteral("(CASE WHEN Food.FoodID < 0 THEN Item.Servings / Food.ServingSize ELSE Item.Grams / 100.0 END)");
  QStringList sums;
  for (const QString& column : columns) {
    sums << QStringLiteral("total(Food.[%1] * %2) / %3 AS [%1]").arg(column, factor, VarTypes::ToStringCode(days));
  }
  const QString sql =
      QStringLiteral(
          "SELECT %1\nFROM (SELECT FoodID, total(NumberOfServings) AS Servings, total(NumberOfServings * (CASE WHEN "
          "GramWeight = 0 THEN 100 ELSE GramWeight END)) AS Grams\nFROM MealItem\n"
          "WHERE UserID = %2 AND MealDate >= '%3' AND MealDate <= '%4'\nGROUP BY FoodID) AS Item\n"
          "INNER JOIN Food ON Food.FoodID = Item.FoodID")
          .arg(sums.join(QStringLiteral(", ")), VarTypes::ToStringCode(userId), first, last);
  return SelectVerified(sql, true);
}

namespace {

// Name, fixed goal (empty: the RDAValues column of that name, rounded).
struct RecipeGoal {
  const char* Name;
  const char* Fixed;
};

constexpr RecipeGoal kRecipeGoals[] = {
    {"Calories", "2000"},    {"Fat", "44"},           {"SaturatedFat", "22.22"}, {"MonoFat", "20"},
    {"PolyFat", "20"},       {"Cholesterol", "300"},  {"Sodium", "1400"},        {"Carbohydrates", "305"},
    {"Fiber", "38"},         {"Protein", "95"},       {"VitaminA", nullptr},     {"Thiamin", nullptr},
    {"Riboflavin", nullptr}, {"Niacin", nullptr},     {"VitaminB6", nullptr},    {"VitaminB12", nullptr},
    {"VitaminC", nullptr},   {"Folate", nullptr},     {"Calcium", nullptr},      {"Iron", nullptr},
    {"Magnesium", nullptr},  {"Phosphorus", nullptr}, {"Potassium", nullptr},    {"Zinc", nullptr},
    {"VitaminD", nullptr},   {"VitaminE", nullptr},   {"TransFat", "100"},       {"FolicAcid", "400"},
    {"Sugars", "36"}};

// Line name and the Food column that holds it.
constexpr std::pair<const char*, const char*> kRecipeColumns[] = {{"Calories", "Calories"},
                                                                  {"Fat", "Fat"},
                                                                  {"SaturatedFat", "SaturatedFat"},
                                                                  {"MonoFat", "MonoFat"},
                                                                  {"PolyFat", "PolyFat"},
                                                                  {"Cholesterol", "Cholesterol"},
                                                                  {"Sodium", "Sodium"},
                                                                  {"Carbohydrates", "Carbohydrates"},
                                                                  {"Fiber", "Fiber"},
                                                                  {"Protein", "Protein"},
                                                                  {"VitaminA", "A"},
                                                                  {"Thiamin", "Thi"},
                                                                  {"Riboflavin", "Rib"},
                                                                  {"Niacin", "Nia"},
                                                                  {"VitaminB6", "B6"},
                                                                  {"VitaminB12", "B12"},
                                                                  {"VitaminC", "C"},
                                                                  {"Folate", "Folate"},
                                                                  {"Calcium", "Calc"},
                                                                  {"Iron", "Iron"},
                                                                  {"Magnesium", "Mag"},
                                                                  {"Phosphorus", "Phosphorus"},
                                                                  {"Potassium", "Pot"},
                                                                  {"Zinc", "Zn"},
                                                                  {"VitaminD", "D"},
                                                                  {"VitaminE", "E"},
                                                                  {"TransFat", "TransFat"},
                                                                  {"FolicAcid", "Fol"},
                                                                  {"Sugars", "Sugars"}};

}  // namespace

RecordSetRef clsDatabase::ReportRecipeNspGoals() {
  QStringList goals;
  for (const RecipeGoal& goal : kRecipeGoals) {
    const QString name = QString::fromLatin1(goal.Name);
    goals << (goal.Fixed ? QString::fromLatin1(goal.Fixed) + QStringLiteral(" AS ") + name
                         : QStringLiteral("round(%1, 2) AS %1").arg(name));
  }
  return SelectVerified(QStringLiteral("SELECT ") + goals.join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM RDAValues WHERE AgeGroup LIKE 'AdultMale'"),
                        true);
}

RecordSetRef clsDatabase::ReportRecipeNspPerServing(qint64 recipeId) {
  QStringList sums;
  for (const auto& [name, column] : kRecipeColumns) {
    sums << QStringLiteral(
                "round(sum(Food.[%2] * CASE WHEN Food.FoodID > 0 THEN RecipeItem.NumberOfServings * "
                "RecipeItem.GramWeight / 100.0 ELSE RecipeItem.NumberOfServings / Food.ServingSize END) / "
                "RecipeFoods.RecipeServings, 2) AS %1")
                .arg(QString::fromLatin1(name), QString::fromLatin1(column));
  }
  const QString sql = QStringLiteral("SELECT ") + sums.join(QStringLiteral(", ")) +
                      QStringLiteral(
                          " FROM RecipeItem INNER JOIN Food ON RecipeItem.FoodID = Food.FoodID"
                          " INNER JOIN RecipeFoods ON RecipeItem.RecipeID = RecipeFoods.RecipeID"
                          " WHERE RecipeItem.RecipeID = ") +
                      VarTypes::ToStringCode(recipeId);
  return SelectVerified(sql, true);
}
