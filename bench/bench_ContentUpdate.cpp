// The food content update of every supplied food: a database of 8,000
// supplied foods with 20,000 food measures brought up to a template of
// 8,300 foods with 22,400 food measures, through FoodContentUpdate (its own
// connection, one transaction, the statements prepared once) beside the
// same statements run through the SQLite C API on a copy of the same file,
// each alone and in turns.
#include "data/BuiltInSchema.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"
#include "maintenance/FoodContentUpdate.h"

#include "BenchTiming.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int kOwnFoods = 8000;
constexpr int kSourceFoods = 8300;
constexpr int kMeasures = 40;

void Fill(SQLiteDatabase& db, int foods, int foodMeasures, double version) {
  db.SQLExecute(QStringLiteral("begin"));
  db.SQLExecute(
      QStringLiteral("insert into FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) values "
                     "(1, 1, 1, 'Fruits'), (2, 2, 1, 'Vegetables')"));
  const auto measure = db.Prepare(QStringLiteral("insert into Measure (MeasureID, Description) values (?1, ?2)"));
  for (int i = 1; i <= kMeasures; ++i) measure->SQLExecute({qint64(i), QStringLiteral("measure %1").arg(i)});
  const auto food = db.Prepare(QStringLiteral(
      "insert into Food (FoodID, CategoryID, Name, Calories, Fat, Protein, Carbohydrates, Master, TransferID) "
      "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1, ?8)"));
  for (int id = 1; id <= foods; ++id) {
    food->SQLExecute({qint64(id), qint64(id % 2 + 1), QStringLiteral("Food %1").arg(id), 50 * version + id % 300,
                      1.5 * version, 2.5, 10.0, QStringLiteral("T%1").arg(id)});
  }
  const auto weight =
      db.Prepare(QStringLiteral("insert into FoodMeasure (FoodID, MeasureID, GramWeight) values (?1, ?2, ?3)"));
  for (int row = 0; row < foodMeasures; ++row) {
    weight->SQLExecute({qint64(row % foods + 1), qint64(row / foods + 1), 10.0 * version + row % 7});
  }
  db.SQLExecute(QStringLiteral("commit"));
}

struct UpdateFiles {
  UpdateFiles() {
    SQLiteDatabase own{FolderItem(Own())};
    own.CreateDatabaseFile();
    BuiltInSchema::CreateTables(own);
    Fill(own, kOwnFoods, 20000, 1);
    own.SQLExecute(QStringLiteral("CREATE UNIQUE INDEX FoodMeasureKey ON FoodMeasure (FoodID, MeasureID)"));
    own.Commit();
    own.Close();
    SQLiteDatabase source{FolderItem(Source())};
    source.CreateDatabaseFile();
    BuiltInSchema::CreateTables(source);
    Fill(source, kSourceFoods, 22400, 1.1);
    source.Close();
  }
  QString Own() const { return mFolder.filePath("own.rsd"); }
  QString Source() const { return mFolder.filePath("AL.rsd"); }
  QString Copy() const {
    const QString copy = mFolder.filePath("copy.rsd");
    QFile::remove(copy);
    QFile::copy(Own(), copy);
    return copy;
  }
  QTemporaryDir mFolder;
};

UpdateFiles& Files() {
  static UpdateFiles files;
  return files;
}

// The program's update of a fresh copy of the own database; its error, if any.
std::optional<QString> ProgramUpdate(const std::function<void(const std::function<void()>&)>& timed) {
  auto connection = std::make_shared<SQLiteDatabase>(FolderItem(Files().Copy()));
  connection->Connect();
  clsDatabase program;
  program.SetConnection(connection);
  FoodContentUpdate task(program, FolderItem(Files().Source()));
  timed([&] { task.TaskRun(); });
  if (task.TaskError) return task.TaskError->Message;
  return std::nullopt;
}

void BM_ContentUpdate_FoodContentUpdate(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto error = ProgramUpdate([&](const std::function<void()>& run) {
      state.ResumeTiming();
      run();
      state.PauseTiming();
    });
    state.ResumeTiming();
    if (error) state.SkipWithError(error->toStdString().c_str());
  }
}
BENCHMARK(BM_ContentUpdate_FoodContentUpdate)->Unit(benchmark::kMillisecond);

void Exec(sqlite3* db, const QString& sql) { sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

sqlite3_stmt* Prepare(sqlite3* db, const QString& sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
  return statement;
}

// The same update through the SQLite C API.
void PeerUpdate(const QByteArray& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.constData(), &db);
  Exec(db, QStringLiteral("ATTACH DATABASE '%1' AS dbSource").arg(Files().Source()));
  Exec(db, QStringLiteral("BEGIN TRANSACTION"));
  Exec(db, ContentUpdateSql::MissingCategories);
  std::vector<sqlite3_int64> own;
  sqlite3_stmt* read = Prepare(db, ContentUpdateSql::OwnSuppliedFoods);
  while (sqlite3_step(read) == SQLITE_ROW) own.push_back(sqlite3_column_int64(read, 0));
  sqlite3_finalize(read);
  std::sort(own.begin(), own.end());
  sqlite3_stmt* overwrite = Prepare(db, ContentUpdateSql::OverwriteFood);
  sqlite3_stmt* add = Prepare(db, ContentUpdateSql::AddFood);
  read = Prepare(db, ContentUpdateSql::SourceSuppliedFoods);
  while (sqlite3_step(read) == SQLITE_ROW) {
    const sqlite3_int64 id = sqlite3_column_int64(read, 0);
    sqlite3_stmt* write = std::binary_search(own.begin(), own.end(), id) ? overwrite : add;
    sqlite3_bind_int64(write, 1, id);
    sqlite3_step(write);
    sqlite3_reset(write);
  }
  sqlite3_finalize(read);
  sqlite3_finalize(overwrite);
  sqlite3_finalize(add);
  Exec(db, ContentUpdateSql::MissingMeasures);
  Exec(db, ContentUpdateSql::SourceFoodMeasures);
  sqlite3_stmt* upsert = Prepare(db, ContentUpdateSql::WriteFoodMeasure);
  read = Prepare(db, ContentUpdateSql::ReadFoodMeasures);
  while (sqlite3_step(read) == SQLITE_ROW) {
    if (sqlite3_column_type(read, 1) == SQLITE_NULL) continue;
    sqlite3_bind_int64(upsert, 1, sqlite3_column_int64(read, 0));
    sqlite3_bind_int64(upsert, 2, sqlite3_column_int64(read, 1));
    sqlite3_bind_double(upsert, 3, sqlite3_column_double(read, 2));
    sqlite3_step(upsert);
    sqlite3_reset(upsert);
  }
  sqlite3_finalize(read);
  sqlite3_finalize(upsert);
  Exec(db, QStringLiteral("COMMIT"));
  Exec(db, ContentUpdateSql::DropFoodMeasures);
  Exec(db, QStringLiteral("DETACH DATABASE dbSource"));
  sqlite3_close(db);
}

void BM_ContentUpdate_SqliteCApi(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QByteArray path = Files().Copy().toUtf8();
    state.ResumeTiming();
    PeerUpdate(path);
  }
}
BENCHMARK(BM_ContentUpdate_SqliteCApi)->Unit(benchmark::kMillisecond);

// The program's update and the C API's in turns, each on a fresh copy, so
// that a busy machine slows both alike; the medians and their ratio.
void BM_ContentUpdate_InTurns(benchmark::State& state) {
  std::vector<double> program, peer;
  for (auto _ : state) {
    const auto error = ProgramUpdate([&](const std::function<void()>& run) { program.push_back(Milliseconds(run)); });
    if (error) state.SkipWithError(error->toStdString().c_str());
    const QByteArray path = Files().Copy().toUtf8();
    peer.push_back(Milliseconds([&] { PeerUpdate(path); }));
  }
  state.counters["update_ms"] = Median(program);
  state.counters["c_api_ms"] = Median(peer);
  state.counters["ratio"] = Median(program) / Median(peer);
}
BENCHMARK(BM_ContentUpdate_InTurns)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
