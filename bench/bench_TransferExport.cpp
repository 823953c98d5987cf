// The client transfer file of 100 clients, each with 90 days of 6 meals,
// written by clsDataTransfer, beside the same rows read through the SQLite C
// API and written with fwrite as tab-separated lines, each alone and in
// turns. Goal: the export under 1 s and within twice the plain C read and
// write.
#include "BenchProgram.h"
#include "BenchTiming.h"
#include "TransferBenchData.h"
#include "transfer/clsDataTransfer.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QDate>
#include <cstdio>

namespace {

using namespace TransferBenchData;

QList<qint32> AllClients() {
  QList<qint32> ids;
  for (int client = 1; client <= kClients; ++client) ids.append(client);
  return ids;
}

void ExportClients(benchmark::State& state) {
  BenchProgram program;
  Fill(*program.mConnection);
  const QString path = program.mFolder.filePath("clients.ade");
  const QList<qint32> ids = AllClients();
  for (auto _ : state) clsDataTransfer(program.mDatabase).Export(path, ids);
}
BENCHMARK(ExportClients)->Unit(benchmark::kMillisecond);

// Every column of each selected row as text, TAB-joined, one line a row.
void WriteRows(sqlite3* db, const char* sql, std::FILE* out) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) std::abort();
  const int columns = sqlite3_column_count(select);
  while (sqlite3_step(select) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) {
      if (c > 0) std::fputc('\t', out);
      const unsigned char* text = sqlite3_column_text(select, c);
      if (text != nullptr) std::fwrite(text, 1, size_t(sqlite3_column_bytes(select, c)), out);
    }
    std::fwrite("\v\r\n", 1, 3, out);
  }
  sqlite3_finalize(select);
}

// The clients' rows the transfer file holds, read and written plainly.
void PlainExport(sqlite3* db, const QByteArray& path) {
  static const std::string in = "(" + [] {
    std::string list;
    for (int client = 1; client <= kClients; ++client) list += (client > 1 ? ", " : "") + std::to_string(client);
    return list;
  }() + ")";
  std::FILE* out = std::fopen(path.constData(), "wb");
  for (const std::string& sql :
       {"SELECT * FROM [User] WHERE UserID IN " + in,
        "SELECT Food.* FROM Food WHERE FoodID IN (SELECT DISTINCT FoodID FROM MealItem WHERE UserID IN " + in + ")",
        "SELECT FoodMeasure.* FROM FoodMeasure WHERE FoodID IN (SELECT DISTINCT FoodID FROM MealItem WHERE UserID "
        "IN " +
            in + ")",
        "SELECT * FROM MealItem WHERE UserID IN " + in}) {
    WriteRows(db, sql.c_str(), out);
  }
  std::fclose(out);
}

void PlainCReadAndWrite(benchmark::State& state) {
  BenchProgram program;
  Fill(*program.mConnection);
  const QByteArray path = program.mFolder.filePath("plain.ade").toLocal8Bit();
  for (auto _ : state) PlainExport(program.mConnection->Handle(), path);
}
BENCHMARK(PlainCReadAndWrite)->Unit(benchmark::kMillisecond);

// The export and the plain read and write in turns on one database, so that
// a busy machine slows both alike; the medians and their ratio.
void ExportAgainstPlainC(benchmark::State& state) {
  BenchProgram program;
  Fill(*program.mConnection);
  const QString path = program.mFolder.filePath("clients.ade");
  const QByteArray plainPath = program.mFolder.filePath("plain.ade").toLocal8Bit();
  const QList<qint32> ids = AllClients();
  std::vector<double> exports, plains;
  for (auto _ : state) {
    exports.push_back(Milliseconds([&] { clsDataTransfer(program.mDatabase).Export(path, ids); }));
    plains.push_back(Milliseconds([&] { PlainExport(program.mConnection->Handle(), plainPath); }));
  }
  state.counters["export_ms"] = Median(exports);
  state.counters["plain_ms"] = Median(plains);
  state.counters["ratio"] = Median(exports) / Median(plains);
}
BENCHMARK(ExportAgainstPlainC)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
