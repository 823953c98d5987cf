// The health check of every start-up on a practice of 1,000 clients with 167
// days of planned meals each (3 meals of 2 foods a day: 1,002,000 meal items,
// a note on every fourth meal: 125,250 notes), 50 recipes and 20 clients whose
// ratios no longer add up to 100. Goal: under 150 ms (Release). The compaction, due once in 30
// days, is not part of a normal start and is left out (its date is recent).
// The file has been checked before, as at every start but the first; the
// second benchmark plans, changes and removes a day's meals of 20 clients
// and writes their notes before each start.
// The third has the supplied foods of a full food list (10,500 foods, each
// with its gram and 100 g measures and all nutrients), where nothing needs
// repair: the food checks must cost next to nothing then.
// The check runs on its own thread, as behind the progress window, so the
// start window's thread is free meanwhile. The last benchmark times the
// engine's quick and full checks of the same file.
#include "BenchProgram.h"
#include "data/clsDataInfo.h"
#include "framework/NullableDate.h"
#include "framework/SQLiteDatabase.h"
#include "maintenance/clsPostLaunchCheck.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kClients = 1000;
constexpr int kDays = 167;
constexpr int kMeals = 3;
constexpr int kFoodsPerMeal = 2;
constexpr int kFoods = 400;
constexpr int kFullFoodList = 10500;
constexpr int kRecipes = 50;

// The nutrient columns given values in the full food list.
const char kNutrients[] =
    "Fat, Sodium, Carbohydrates, SaturatedFat, Cholesterol, Protein, Fiber, Sugars, Pot, A, Thi, Rib, Nia, B6, B12, "
    "Fol, C, Calc, Iron, Mag, Zn, MonoFat, PolyFat, Folate, Phosphorus, TransFat, E, D";

struct Practice : BenchProgram {
  // The meals use the first 400 foods.
  explicit Practice(int foods = kFoods) {
    Run("BEGIN TRANSACTION");
    Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO Food (FoodID, CategoryID, Name, ServingSize, Master, Calories, Fat, Protein, "
                       "Carbohydrates) SELECT i, 1, 'Food ' || i, 100, 1, i % 500, i % 40, i % 50, i % 80 FROM n")
            .arg(foods));
    if (foods > kFoods) {
      const QStringList nutrients = QString::fromLatin1(kNutrients).split(QStringLiteral(", "));
      QStringList values;
      for (qsizetype k = 0; k < nutrients.size(); ++k) values << QStringLiteral("(FoodID + %1) % 13 * 0.25").arg(k);
      Run(QStringLiteral("UPDATE Food SET CategoryID = FoodID % 40 + 1, Name = 'Cheese, cheddar, sharp, sliced ' || "
                         "FoodID, (%1) = (SELECT %2); "
                         "INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) SELECT FoodID, 3, 100.0 FROM Food; "
                         "INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) SELECT FoodID, 40, 28.35 FROM Food "
                         "WHERE FoodID % 3 = 0")
              .arg(nutrients.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    }
    Run(QStringLiteral("INSERT INTO FoodMeasure (FoodID, MeasureID, GramWeight) SELECT FoodID, 9, 1.0 FROM Food"));
    Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO User (UserID, FirstName, LastName, BirthDate, Weight, Height, Gender, Master, "
                       "UserOverride, CarbohydrateRatio, FatRatio, ProteinRatio) SELECT i, 'Client', 'No ' || i, "
                       "'1975-05-05 00:00:00', 170, 68, i % 2, 0, 0, CASE WHEN i % 50 = 0 THEN 30 ELSE 50 END, "
                       "30, 20 FROM n")
            .arg(kClients));
    const int perDay = kMeals * kFoodsPerMeal;
    Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, "
                       "NumberOfServings, MeasureID) SELECT i / %2 + 1, datetime('2024-01-01', '+' || (i % %2 / %3) "
                       "|| ' days'), i % %3 / %4, i * 7 % %5 + 1, 1, 'gram', 100 + i % 4, 9 FROM n")
            .arg(qint64(kClients) * kDays * perDay - 1)
            .arg(kDays * perDay)
            .arg(perDay)
            .arg(kFoodsPerMeal)
            .arg(kFoods));
    Run(QStringLiteral(
        "INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) SELECT DISTINCT UserID, "
        "MealDate, MealCode, 'Drink water' FROM MealItem WHERE (UserID + MealCode + julianday(MealDate)) % 4 = 0"));
    Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO Food (FoodID, CategoryID, Name, ServingSize, Master) SELECT -i, 66, 'Recipe ' || "
                       "i, 1, 0 FROM n; "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO RecipeFoods (RecipeID, SummaryFoodID, RecipeName, RecipeServings) SELECT i, -i, "
                       "'Recipe ' || i, 4 FROM n; "
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                       "INSERT INTO RecipeItem (RecipeID, FoodID, GramWeight, Measure, NumberOfServings) SELECT i / 5 "
                       "+ 1, i * 13 % %3 + 1, 1, 'gram', 50 FROM n")
            .arg(kRecipes)
            .arg(kRecipes * 5 - 1)
            .arg(kFoods));
    mConnection->Commit();
    if (mConnection->Error()) std::abort();
    clsDataInfo::StoreValue(QStringLiteral("Check_VacuumAnalyze"), NullableDate::Now());
    // The first check writes the recipe summaries; the second finds them as
    // they were, as every start after it does.
    Check();
    Check();
  }
  // One start's check; the first error, if any.
  QString Check() {
    clsPostLaunchCheck check;
    check.Connect(FolderItem(mFolder.filePath("bench.rsd")));
    check.Run();
    check.Wait();
    return check.GetErrors().isEmpty() ? QString() : check.GetErrors().first().Message;
  }
  ~Practice() {
    basMain::SetALDB(nullptr);
    basMain::SetAppManager(nullptr);
  }
  void Run(const QString& sql) {
    mConnection->SQLExecute(sql);
    if (mConnection->Error()) std::abort();
  }
};

// One start's check an iteration, on a practice checked before.
void CheckEachStart(benchmark::State& state, Practice& practice) {
  for (auto _ : state) {
    const QString failure = practice.Check();
    if (!failure.isEmpty()) {
      state.SkipWithError(failure.toStdString().c_str());
      break;
    }
  }
}

void BM_PostLaunchCheck(benchmark::State& state) {
  static Practice practice;
  CheckEachStart(state, practice);
}
BENCHMARK(BM_PostLaunchCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PostLaunchCheckAfterADay(benchmark::State& state) {
  static Practice practice;
  int day = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++day;
    practice.Run("BEGIN TRANSACTION");
    practice.Run(
        QStringLiteral(
            "INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, "
            "MeasureID) "
            "SELECT UserID, datetime('2024-06-16', '+%1 days'), MealCode, FoodID, GramWeight, Measure, "
            "NumberOfServings, "
            "MeasureID FROM MealItem WHERE UserID <= 20 AND MealDate = '2024-01-01 00:00:00'; "
            "INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) SELECT UserID, datetime('2024-06-16', "
            "'+%1 days'), 1, 'Walk' FROM User WHERE UserID <= 20; "
            "UPDATE MealItem SET NumberOfServings = NumberOfServings + 1 WHERE UserID <= 20 AND MealDate = "
            "datetime('2024-01-01', '+%1 days'); "
            "DELETE FROM MealItem WHERE UserID <= 20 AND MealDate = datetime('2024-01-01', '+%2 days') AND MealCode = "
            "2;")
            .arg(day)
            .arg(day + 80));
    practice.mConnection->Commit();
    state.ResumeTiming();
    const QString failure = practice.Check();
    if (!failure.isEmpty()) {
      state.SkipWithError(failure.toStdString().c_str());
      break;
    }
  }
}
BENCHMARK(BM_PostLaunchCheckAfterADay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PostLaunchCheckFullFoodList(benchmark::State& state) {
  static Practice practice(kFullFoodList);
  CheckEachStart(state, practice);
}
BENCHMARK(BM_PostLaunchCheckFullFoodList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The engine's checks of the whole file on the big practice, on a
// connection of their own as after the start: the quick check (argument 0,
// before the day's backup) and the full one, which compares every index
// with its table (argument 1, the check after the start). Neither is on the
// start's path to its window; the full one must stay within seconds.
void BM_WholeFileCheck(benchmark::State& state) {
  static Practice practice;
  SQLiteDatabase connection{FolderItem(practice.mFolder.filePath("bench.rsd"))};
  if (!connection.Connect()) std::abort();
  for (auto _ : state) {
    const QString findings =
        state.range(0) == 0 ? connection.QuickCheckFindings() : connection.IntegrityCheckFindings();
    if (!findings.isEmpty()) {
      state.SkipWithError(findings.toStdString().c_str());
      break;
    }
  }
}
BENCHMARK(BM_WholeFileCheck)
    ->ArgName("full")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
