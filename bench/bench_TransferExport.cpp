// The client transfer file of 100 clients, each with 90 days of 6 meals,
// written by clsDataTransfer, beside the same rows read through the SQLite C
// API and written with fwrite as tab-separated lines. Goal: the export under
// 1 s and within twice the plain C read and write.
#include "BenchProgram.h"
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
  for (auto _ : state) clsDataTransfer().Export(path, ids);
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

void PlainCReadAndWrite(benchmark::State& state) {
  BenchProgram program;
  Fill(*program.mConnection);
  const QByteArray path = program.mFolder.filePath("plain.ade").toLocal8Bit();
  const std::string in = "(" + [] {
    std::string list;
    for (int client = 1; client <= kClients; ++client) list += (client > 1 ? ", " : "") + std::to_string(client);
    return list;
  }() + ")";
  sqlite3* db = program.mConnection->Handle();
  for (auto _ : state) {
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
}
BENCHMARK(PlainCReadAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
