// The nutrient summary profile's intake over a year of one client's meals:
// 365 days of 36 items (13,140 rows, beside as many of another client) over
// 2,000 foods, all 35 nutrients averaged over the days with meals, against
// one single-column sum over the same rows joined with their foods. The goal
// is at most twice the cost of that one sum; the second benchmark prints the
// ratio of the two, timed in turns so that a busy machine slows both alike.
#include "app/basMain.h"
#include "clients/clsUser.h"
#include "data/BuiltInSchema.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"
#include "reports/clsNspDesc.h"

#include "BenchTiming.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kFoods = 2000;
constexpr int kDays = 365;
constexpr int kItemsPerDay = 36;

struct YearOfMeals {
  YearOfMeals() {
    mConnection = std::make_shared<SQLiteDatabase>(FolderItem(mFolder.filePath("bench.rsd")));
    mConnection->CreateDatabaseFile();
    BuiltInSchema::CreateTables(*mConnection);
    mDatabase.SetConnection(mConnection);
    mConnection->SQLExecute("BEGIN TRANSACTION");
    // Every nutrient column filled, user foods (negative) among them.
    mConnection->SQLExecute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO Food (FoodID, CategoryID, Name, ServingSize, Calories, Fat, Sodium, Carbohydrates, "
            "SaturatedFat, "
            "Cholesterol, Protein, Fiber, Sugars, Pot, A, Thi, Rib, Nia, B6, B12, Fol, C, Calc, Iron, Mag, Zn, "
            "MonoFat, "
            "PolyFat, Folate, Phosphorus, TransFat, E, D, K, Chromium, Copper, Iodine, Selenium, Alcohol, Caffeine) "
            "SELECT CASE WHEN i % 10 = 0 THEN -i ELSE i END, 1, 'Food ' || i, 1 + i % 3, i % 500, i % 40, i % 900, "
            "i % 80, i % 13, i % 300, i % 50, i % 9, i % 30, i % 700, i % 2000, i % 3 * 0.1, i % 5 * 0.1, i % 20, "
            "i % 4 * 0.1, i % 6 * 0.2, i % 90, i % 60, i % 400, i % 18, i % 120, i % 11, i % 15, i % 12, i % 95, "
            "i % 350, i % 3 * 0.5, i % 14, i % 400, i % 70, i % 35, i % 2 * 0.3, i % 150, i % 55, i % 14, i % 95 "
            "FROM n")
            .arg(kFoods));
    for (qint64 user : {1, 2}) {
      mConnection->SQLExecute(
          QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, "
                         "NumberOfServings) SELECT %2, datetime('2024-01-01', '+' || (i / %3) || ' days'), i % 6, "
                         "CASE WHEN (i * 7 % %4 + 1) % 10 = 0 THEN -(i * 7 % %4 + 1) ELSE i * 7 % %4 + 1 END, "
                         "28.35 + i % 97, 'cup', 0.5 + i % 4 FROM n")
              .arg(kDays * kItemsPerDay - 1)
              .arg(user)
              .arg(kItemsPerDay)
              .arg(kFoods));
    }
    mConnection->Commit();
    basMain::SetALDB(&mDatabase);
    mClient.UserID = 1;
  }
  ~YearOfMeals() { basMain::SetALDB(nullptr); }

  QTemporaryDir mFolder;
  std::shared_ptr<SQLiteDatabase> mConnection;
  clsDatabase mDatabase;
  clsUser mClient;
  const NullableDate mStart = NullableDate::FromParts(2024, 1, 1);
  const NullableDate mEnd = NullableDate::FromParts(2024, 12, 31);
};

void BM_NspLoadValues(benchmark::State& state) {
  YearOfMeals year;
  clsNspDesc profile;
  profile.LoadDefaultReport();
  for (auto _ : state) {
    profile.LoadValues(year.mDatabase, year.mClient, year.mStart, year.mEnd);
    benchmark::DoNotOptimize(profile.GetValue(QStringLiteral("Calories")));
  }
  if (!profile.HasData()) state.SkipWithError("no meals");
  state.counters["items"] = double(kDays * kItemsPerDay);
}
BENCHMARK(BM_NspLoadValues)->Unit(benchmark::kMillisecond);

// The reference: the calories alone, summed over the same joined rows.
double SingleColumnSum(YearOfMeals& year) {
  static const QString sql = QStringLiteral(
      "SELECT sum(Food.Calories * MealItem.NumberOfServings * MealItem.GramWeight / 100 / Food.ServingSize) AS "
      "Calories FROM MealItem INNER JOIN Food ON Food.FoodID = MealItem.FoodID WHERE MealItem.UserID = 1 AND "
      "MealItem.MealDate >= '2024-01-01 00:00:00' AND MealItem.MealDate <= '2024-12-31 23:59:59'");
  RecordSetRef rows = year.mDatabase.VerifySqlSelect(year.mConnection->SQLSelect(sql), true);
  const double calories = rows->Field("Calories").DoubleValue();
  rows->Close();
  return calories;
}

void BM_SingleColumnSum(benchmark::State& state) {
  YearOfMeals year;
  for (auto _ : state) benchmark::DoNotOptimize(SingleColumnSum(year));
  // The two timed in turns, medians compared.
  clsNspDesc profile;
  profile.LoadDefaultReport();
  std::vector<double> profileMs, sumMs;
  for (int turn = 0; turn < 15; ++turn) {
    profileMs.push_back(
        Milliseconds([&] { profile.LoadValues(year.mDatabase, year.mClient, year.mStart, year.mEnd); }));
    sumMs.push_back(Milliseconds([&] { benchmark::DoNotOptimize(SingleColumnSum(year)); }));
  }
  state.counters["profile_ms"] = Median(profileMs);
  state.counters["sum_ms"] = Median(sumMs);
  state.counters["ratio"] = Median(profileMs) / Median(sumMs);
}
BENCHMARK(BM_SingleColumnSum)->Unit(benchmark::kMillisecond);

}  // namespace
