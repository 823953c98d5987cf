// The data layer's cost over the SQLite C API: 10,000 meal-item-sized rows
// inserted through clsDatabase inside one nested transaction (one statement
// text and one commit check per row, as every data-layer write does), then
// all of them selected and read, beside the same statements run through
// the C API directly. The two run in turns in one run, each on a database
// of its own, so that a busy machine slows both alike; the medians and
// their ratio are printed, on plain databases (argument 0) and on ones
// encrypted with a key (argument 1). Goal: within 1.2x of the C API.
#include "BenchTiming.h"
#include "core/Universals.h"
#include "data/BuiltInSchema.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 10000;

struct BenchDatabase {
  explicit BenchDatabase(bool keyed) {
    mConnection = std::make_shared<SQLiteDatabase>(FolderItem(mFolder.filePath("bench.rsd")));
    if (keyed) mConnection->SetEncryptionKey("bench key");
    mConnection->CreateDatabaseFile();
    BuiltInSchema::CreateTables(*mConnection);
    mDatabase.SetConnection(mConnection);
  }
  void Clear() {
    mConnection->SQLExecute("delete from MealItem");
    mConnection->Commit();
  }

  QTemporaryDir mFolder;
  std::shared_ptr<SQLiteDatabase> mConnection;
  clsDatabase mDatabase;
};

double Grams(int i) { return 28.35 + i % 97; }
double Servings(int i) { return 0.5 + i % 4; }

// One pass through the data layer: the inserts, then the read.
void ThroughClsDatabase(BenchDatabase& bench, benchmark::State& state) {
  clsDatabase& db = bench.mDatabase;
  SQLiteDatabase& connection = *bench.mConnection;
  const QDateTime day(QDate(2024, 3, 7), QTime(0, 0));
  db.SqlTransactionOpen();
  for (int i = 0; i < kRows; ++i) {
    connection.SQLExecute(
        "insert into MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, "
        "MeasureID) values (" +
        Universals::JoinToString(qint64(1), ", '", day, "', ", qint64(i % 6), ", ", qint64(1000 + i), ", ", Grams(i),
                                 ", ") +
        db.EscString("cup(s)") + Universals::JoinToString(", ", Servings(i), ", ", qint64(3), ")"));
    db.CommitSqlExecute();
  }
  db.SqlTransactionClose();

  double total = 0;
  qint64 characters = 0;
  RecordSetRef rows = db.VerifySqlSelect(connection.SQLSelect("select * from MealItem where UserID = 1"), true);
  for (; !rows->Eof(); rows->MoveNext()) {
    total += double(rows->Field("FoodID").IntegerValue() + rows->Field("MealCode").IntegerValue() +
                    rows->Field("MeasureID").IntegerValue());
    total += rows->Field("GramWeight").DoubleValue() + rows->Field("NumberOfServings").DoubleValue();
    characters += rows->Field("MealDate").StringValue().size() + rows->Field("Measure").StringValue().size();
  }
  if (rows->RecordCount() != kRows) state.SkipWithError("rows missing");
  benchmark::DoNotOptimize(total);
  benchmark::DoNotOptimize(characters);
}

void Run(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) std::abort();
  if (sqlite3_step(statement) != SQLITE_DONE) std::abort();
  sqlite3_finalize(statement);
}

std::string Quoted(const char* text) {
  std::string quoted = "'";
  for (const char* c = text; *c != 0; ++c) {
    if (*c == '\'') quoted += '\'';
    quoted += *c;
  }
  return quoted + "'";
}

// The same pass through the C API.
void ThroughTheCApi(BenchDatabase& bench, benchmark::State& state) {
  sqlite3* db = bench.mConnection->Handle();
  char sql[512];
  Run(db, "BEGIN TRANSACTION");
  for (int i = 0; i < kRows; ++i) {
    std::snprintf(sql, sizeof sql,
                  "insert into MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, "
                  "MeasureID) values (%d, '%04d-%02d-%02d %02d:%02d:%02d', %d, %d, %.15g, %s, %.15g, %d)",
                  1, 2024, 3, 7, 0, 0, 0, i % 6, 1000 + i, Grams(i), Quoted("cup(s)").c_str(), Servings(i), 3);
    Run(db, sql);
  }
  Run(db, "COMMIT");

  double total = 0;
  qint64 characters = 0;
  int rows = 0;
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "select * from MealItem where UserID = 1", -1, &select, nullptr);
  while (sqlite3_step(select) == SQLITE_ROW) {
    ++rows;
    total +=
        double(sqlite3_column_int64(select, 3) + sqlite3_column_int64(select, 2) + sqlite3_column_int64(select, 7));
    total += sqlite3_column_double(select, 4) + sqlite3_column_double(select, 6);
    characters += std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1))).size() +
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 5))).size();
  }
  sqlite3_finalize(select);
  if (rows != kRows) state.SkipWithError("rows missing");
  benchmark::DoNotOptimize(total);
  benchmark::DoNotOptimize(characters);
}

// Both in turns; each side clears its rows after its pass.
void DataLayerAgainstTheCApi(benchmark::State& state) {
  const bool keyed = state.range(0) != 0;
  BenchDatabase program(keyed), plain(keyed);
  std::vector<double> layer, api;
  for (auto _ : state) {
    layer.push_back(Milliseconds([&] { ThroughClsDatabase(program, state); }));
    program.Clear();
    api.push_back(Milliseconds([&] { ThroughTheCApi(plain, state); }));
    plain.Clear();
  }
  state.counters["program_ms"] = Median(layer);
  state.counters["capi_ms"] = Median(api);
  state.counters["ratio"] = Median(layer) / Median(api);
}
BENCHMARK(DataLayerAgainstTheCApi)->ArgName("keyed")->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
