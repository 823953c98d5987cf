#include "data/clsDatabase.h"

#include "core/Universals.h"
#include "data/FoodBasis.h"

// The selects behind the meal, grocery, nutrient, caloric budget, exercise,
// health summary and metabolic reports, and the letterhead they print. The
// report builders read the columns by name, so names and aliases stay as
// they are.

namespace {

// The serving weight of the row's food as the column ServingGrams.
QString ServingGrams() {
  return FoodBasis::ServingGramsSql(QStringLiteral("Food.FoodID")) + QStringLiteral(" AS ServingGrams");
}

// The inclusive bounds of a span of days.
QString FirstMoment(const NullableDate& date) { return Universals::MinTime(date).SQLDateTime(); }
QString LastMoment(const NullableDate& date) { return Universals::MaxTime(date).SQLDateTime(); }

}  // namespace

// ---- meals ----

RecordSetRef clsDatabase::ReportGetMealFoods(qint32 userId, const NullableDate& startDate,
                                             const NullableDate& endDate) {
  const QString sql = Universals::JoinToString(
      "  SELECT Food.*, MealItem.UserID, MealItem.MealDate, ",
      "MealItem.MealCode, MealItem.NumberOfServings, MealItem.Measure, MealItem.GramWeight, ", ServingGrams(),
      " FROM Food INNER JOIN MealItem ON Food.FoodID = MealItem.FoodID  ", "WHERE MealItem.UserID = ", userId,
      " AND MealItem.MealDate >= '", FirstMoment(startDate), "' ", " AND MealItem.MealDate <= '", LastMoment(endDate),
      "' ", "ORDER BY Mealitem.MealDate, Mealitem.MealCode, Name");
  return SelectVerified(sql);
}

RecordSetRef clsDatabase::ReportGetMealSuggestions(qint32 userId, const NullableDate& startDate,
                                                   const NullableDate& endDate) {
  const QString sql = Universals::JoinToString(
      "SELECT MealSuggestion.* FROM MealSuggestion WHERE MealSuggestion.UserID = ", userId,
      " AND MealSuggestion.MealDate >= '", FirstMoment(startDate), "' AND MealSuggestion.MealDate <= '",
      LastMoment(endDate), "' AND MealSuggestion.Suggestion IS NOT NULL");
  return SelectVerified(sql);
}

void clsDatabase::ReportGetGroceryFoodList(const QList<qint32>& userIds, const NullableDate& startDate,
                                           const NullableDate& endDate, RecordSetRef& records) {
  // The client list is built here from numbers, so no caller's text reaches
  // the statement.
  const QString sql = Universals::JoinToString(
      "SELECT Food.FoodID As FoodID, Food.Name As [Name], Food.CategoryID as CategoryID, MealItem.Measure As Measure, "
      "MealItem.GramWeight As GramWeight, Food.ServingSize As ServingSize, ",
      "Sum(MealItem.NumberOfServings) AS SumOfNumberOfServings, ", ServingGrams(),
      " FROM MealItem INNER JOIN Food ON MealItem.FoodID = Food.FoodID ", "WHERE MealDate>='", FirstMoment(startDate),
      "' And ", "MealDate<='", LastMoment(endDate), "' ", " AND MealItem.UserID IN ", IdList(userIds),
      "GROUP BY Food.FoodID, Food.Name, Food.CategoryID, Food.ServingSize, MealItem.Measure, ", " GramWeight ",
      " ORDER BY Food.CategoryID, Food.Name, MealItem.Measure");
  records = Db().SQLSelect(sql);
  records = VerifySqlSelect(records, true);
}

void clsDatabase::ReportGetGroceryRecipeList(qint64 summaryFoodId, RecordSetRef& records) {
  const QString sql = Universals::JoinToString(
      "SELECT RecipeFoods.SummaryFoodID As SummaryFoodID, Food.FoodID As FoodID, Food.Name As [Name], ",
      "RecipeItem.Measure As Measure, RecipeItem.GramWeight As GramWeight, ",
      "(RecipeItem.NumberOfServings / RecipeFoods.RecipeServings) AS RecipeNumberOfServings, ", ServingGrams(),
      " FROM RecipeFoods ", "INNER JOIN Food ON Food.FoodID = RecipeItem.FoodID ",
      "INNER JOIN RecipeItem ON RecipeItem.RecipeID = RecipeFoods.RecipeID ", "WHERE SummaryFoodID = ", summaryFoodId,
      " ORDER BY Food.Name ");
  records = Db().SQLSelect(sql);
  records = VerifySqlSelect(records, true);
}

RecordSetRef clsDatabase::ReportGetNutrientAnalysisChart(qint32 userId, const NullableDate& startDate,
                                                         const NullableDate& endDate) {
  const QString sql = Universals::JoinToString(
      "SELECT Food.*, MealItem.MealDate, MealItem.GramWeight, MealItem.NumberOfServings, ", ServingGrams(),
      " FROM MealItem INNER JOIN Food ON Food.FoodID = MealItem.FoodID ", "WHERE MealItem.UserID = ", userId,
      " AND MealItem.MealDate >= '", FirstMoment(startDate), "' ", "AND MealItem.MealDate <= '", LastMoment(endDate),
      "' ORDER BY MealDate");
  return SelectVerified(sql);
}

RecordSetRef clsDatabase::ReportGetFoodNutrientAnalysisChart(qint32 userId, const NullableDate& startDate,
                                                             const NullableDate& endDate) {
  return ReportGetNutrientAnalysisChart(userId, startDate, endDate);
}

RecordSetRef clsDatabase::ReportGetMealsCaloricBudget(qint32 userId, const NullableDate& startDate,
                                                      const NullableDate& endDate) {
  // One row per item: the report sums the energy with the same amount rule
  // as the meal reports, so the two never disagree. Nothing is rewritten.
  const QString sql = Universals::JoinToString(
      "SELECT MealItem.MealDate AS MealDate, MealItem.FoodID AS FoodID, MealItem.GramWeight AS GramWeight, ",
      "MealItem.NumberOfServings AS NumberOfServings, Food.ServingSize AS ServingSize, Food.Calories AS Calories, ",
      ServingGrams(),
      " FROM MealItem INNER JOIN Food ON Food.FoodID = MealItem.FoodID WHERE MealItem.UserID = ", userId,
      " AND MealItem.MealDate >= '", FirstMoment(startDate), "' ", "AND MealItem.MealDate <= '", LastMoment(endDate),
      "' ORDER BY MealItem.MealDate");
  return SelectVerified(sql);
}

QString clsDatabase::ReportGetFoodCategoryName(qint64 categoryId) {
  const RecordSetRef rows =
      SelectVerified(Universals::JoinToString("SELECT Name FROM FoodCategory Where CategoryID = ", categoryId));
  if (!rows) return QString();
  const QString name = rows->Eof() ? QString() : rows->Field(u"Name").StringValue();
  rows->Close();
  return name;
}

// ---- letterhead and handouts ----

RecordSetRef clsDatabase::ReportHeaderGet() { return SelectVerified(QStringLiteral("SELECT * FROM ReportHeader")); }

void clsDatabase::ReportHeaderEdit(const QString& nameOrganization, const QString& address, const QString& city,
                                   const QString& state, const QString& zip, const QString& phone, const QString& fax,
                                   const QString& email, const QString& footer1, const QString& footer2,
                                   const QString& footer3) {
  const QString update = Universals::JoinToString(
      "UPDATE ReportHeader SET NameOrganization = '", FixQuote(nameOrganization), "', Address = '", FixQuote(address),
      "', City = '", FixQuote(city), "', State = '", FixQuote(state), "', Zip = '", FixQuote(zip), "', Phone = '",
      FixQuote(phone), "', Fax = '", FixQuote(fax), "', Email = '", FixQuote(email), "', Footer1= '", FixQuote(footer1),
      "', Footer2= '", FixQuote(footer2), "', Footer3= '", FixQuote(footer3), "';");
  // A database without the letterhead row gets one, rather than an update
  // that stores nothing.
  const QString insert = Universals::JoinToString(
      "INSERT INTO ReportHeader (NameOrganization, Address, City, State, Zip, Phone, Fax, Email, Footer1, Footer2, "
      "Footer3) VALUES (",
      EscString(nameOrganization), ", ", EscString(address), ", ", EscString(city), ", ", EscString(state), ", ",
      EscString(zip), ", ", EscString(phone), ", ", EscString(fax), ", ", EscString(email), ", ", EscString(footer1),
      ", ", EscString(footer2), ", ", EscString(footer3), ");");
  InTransaction([&] {
    const RecordSetRef rows = SelectVerified(QStringLiteral("SELECT count(*) FROM ReportHeader"), true);
    const bool empty = rows->Eof() || rows->IdxField(1).IntegerValue() == 0;
    rows->Close();
    ExecuteCommitted(empty ? insert : update);
  });
}

RecordSetRef clsDatabase::HandoutGetList() {
  return SelectVerified(QStringLiteral("SELECT * FROM Handout ORDER BY Name"));
}

// ---- exercise, health summary and metabolic result ----

RecordSetRef clsDatabase::ReportGetExercises(qint32 userId, const NullableDate& startDate,
                                             const NullableDate& endDate) {
  const QString sql = Universals::JoinToString(
      "SELECT Exercise.*, UserExercise.UserID, UserExercise.ExerciseDate, ",
      "UserExercise.ExerciseCode, UserExercise.[Sets], UserExercise.Reps, ",
      "UserExercise.Weight, UserExercise.Goal, UserExercise.Time, ",
      "UserExercise.Distance, UserExercise.Speed, UserExercise.HeartRate ",
      "FROM Exercise INNER JOIN UserExercise ON Exercise.ExerciseID = ", "UserExercise.ExerciseID ",
      "WHERE UserExercise.UserID=", userId, " AND ExerciseDate >= '", FirstMoment(startDate), "' ",
      " AND ExerciseDate <= '", LastMoment(endDate), "' ",
      "ORDER BY UserExercise.ExerciseDate, UserExercise.ExerciseCode, Exercise.ExerciseName, UserExercise.[Sets]");
  return SelectVerified(sql);
}

RecordSetRef clsDatabase::ReportGetHealthSummaryUser(qint32 userId) {
  return SelectVerified(Universals::JoinToString(
      "SELECT [User].Gender, [User].BirthDate, [User].Weight, [User].BodyFatPctGoal AS RMRValue ",
      "FROM [User] WHERE [User].UserID = ", userId));
}

RecordSetRef clsDatabase::ReportGetReevueUserEEE(qint64 userId) {
  return SelectVerified(
      QStringLiteral(
          "SELECT (Sum(ExerciseEnergyNeeds.CaloriesPerHour)*[User].Weight)/2 AS EEE FROM (ExerciseEnergyNeeds INNER "
          "JOIN UserExerciseEnergyNeeds ON ExerciseEnergyNeeds.ExerciseEnergyID = "
          "UserExerciseEnergyNeeds.ExerciseEnergyID) INNER JOIN [User] ON UserExerciseEnergyNeeds.UserID = "
          "[User].UserID WHERE [User].UserID = ") +
      VarTypes::ToStringCode(userId) + QStringLiteral(" GROUP BY [User].Weight; "));
}
