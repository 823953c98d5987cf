#include "data/clsDatabase.h"

#include "core/RuntimeException.h"
#include "core/Universals.h"
#include "core/VarTypes.h"

#include <QRegularExpression>
#include <optional>
#include <unordered_map>
#include <vector>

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
  // The items are summed per food here (servings, and servings x grams), so
  // each food eaten is read once with its nutrients and the products are
  // taken once per food rather than once per item. Reading the cells as
  // plain numbers costs less than the same sums inside the engine.
  struct Eaten {
    double Servings = 0;
    double Grams = 0;
  };
  std::unordered_map<qint64, Eaten> eaten;
  SelectNumbersVerified(QStringLiteral("SELECT FoodID, NumberOfServings, GramWeight FROM MealItem\n"
                                       "WHERE UserID = %1 AND MealDate >= '%2' AND MealDate <= '%3'")
                            .arg(VarTypes::ToStringCode(userId), FirstMoment(startDate), LastMoment(endDate)),
                        [&eaten](const NumberRow& item) {
                          const std::optional<double> food = item.Number(1);
                          const std::optional<double> servings = item.Number(2);
                          if (!food || !servings) return;
                          Eaten& total = eaten[qint64(*food)];
                          total.Servings += *servings;
                          // An empty gram weight adds no grams; a weight of 0 counts as 100 g.
                          if (const std::optional<double> grams = item.Number(3)) {
                            total.Grams += *servings * (*grams == 0 ? 100 : *grams);
                          }
                        });

  std::vector<double> sums(size_t(columns.size()), 0.0);
  if (!eaten.empty()) {
    QStringList ids;
    ids.reserve(qsizetype(eaten.size()));
    for (const auto& entry : eaten) ids << QString::number(entry.first);
    QStringList named;
    for (const QString& column : columns) named << u'[' + column + u']';
    const int count = int(columns.size());
    SelectNumbersVerified(QStringLiteral("SELECT FoodID, ServingSize, %1 FROM Food WHERE FoodID IN (%2)")
                              .arg(named.join(QStringLiteral(", ")), ids.join(u',')),
                          [&eaten, &sums, count](const NumberRow& food) {
                            const qint64 id = qint64(food.Number(1).value_or(0));
                            const auto found = eaten.find(id);
                            if (found == eaten.end()) return;
                            // Supplied foods count per 100 g, user foods per serving of
                            // their ServingSize; a user food without one adds nothing.
                            double factor = found->second.Grams / 100.0;
                            if (id < 0) {
                              const double servingSize = food.Number(2).value_or(0);
                              if (servingSize == 0) return;
                              factor = found->second.Servings / servingSize;
                            }
                            for (int i = 0; i < count; ++i) {
                              if (const std::optional<double> amount = food.Number(i + 3)) {
                                sums[size_t(i)] += *amount * factor;
                              }
                            }
                          });
  }
  std::vector<QVariant> row;
  row.reserve(sums.size());
  // No days reads as no value, as a division by zero does in the engine.
  for (const double sum : sums) row.push_back(days > 0 ? QVariant(sum / double(days)) : QVariant());
  return std::make_shared<RecordSet>(columns, std::move(row));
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
