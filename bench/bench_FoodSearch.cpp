// The food search as the user types: 10,000 foods with names built like
// those of a food database, one search per keystroke (a three-letter text),
// every row read, through clsDatabase::FoodSearch beside the same LIKE
// statement prepared, bound and stepped through the SQLite C API.
#include "data/BuiltInSchema.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QStringList>
#include <QTemporaryDir>

namespace {

constexpr int kFoods = 10000;

const char* const kBases[] = {"Apple",
                              "Apricot",
                              "Avocado",
                              "Bagel",
                              "Banana",
                              "Barley",
                              "Beans, black",
                              "Beans, kidney",
                              "Beef, ground",
                              "Beef, sirloin",
                              "Blueberries",
                              "Bread, rye",
                              "Bread, wheat",
                              "Broccoli",
                              "Butter",
                              "Cabbage",
                              "Carrot",
                              "Cashews",
                              "Cauliflower",
                              "Celery",
                              "Cheese, cheddar",
                              "Cheese, mozzarella",
                              "Cherries",
                              "Chicken, breast",
                              "Chicken, thigh",
                              "Chickpeas",
                              "Cod",
                              "Corn",
                              "Couscous",
                              "Crackers",
                              "Cranberries",
                              "Cucumber",
                              "Dates",
                              "Duck",
                              "Egg",
                              "Eggplant",
                              "Figs",
                              "Grapefruit",
                              "Grapes",
                              "Haddock",
                              "Ham",
                              "Honey",
                              "Kale",
                              "Lamb, leg",
                              "Leeks",
                              "Lemon",
                              "Lentils",
                              "Lettuce",
                              "Lime",
                              "Mango",
                              "Melon",
                              "Milk",
                              "Mushrooms",
                              "Noodles",
                              "Oats",
                              "Olives",
                              "Onion",
                              "Orange",
                              "Papaya",
                              "Pasta",
                              "Peach",
                              "Peanuts",
                              "Pear",
                              "Peas",
                              "Peppers",
                              "Pineapple",
                              "Plum",
                              "Pork, chop",
                              "Potato",
                              "Pumpkin",
                              "Quinoa",
                              "Raisins",
                              "Raspberries",
                              "Rice, brown",
                              "Rice, white",
                              "Salmon",
                              "Sardines",
                              "Sausage",
                              "Shrimp",
                              "Spinach",
                              "Squash",
                              "Strawberries",
                              "Sweet potato",
                              "Tofu",
                              "Tomato",
                              "Trout",
                              "Tuna",
                              "Turkey",
                              "Walnuts",
                              "Yogurt",
                              "Zucchini",
                              "O'Brien potatoes",
                              "Muffin",
                              "Pancakes",
                              "Waffles",
                              "Soup, lentil",
                              "Soup, tomato",
                              "Stew, beef",
                              "Pizza",
                              "Burrito"};
const char* const kStyles[] = {"raw",     "boiled",  "baked",   "fried",  "grilled",    "steamed", "roasted",
                               "canned",  "frozen",  "dried",   "smoked", "stewed",     "mashed",  "pickled",
                               "braised", "poached", "sauteed", "cooked", "microwaved", "toasted"};
const char* const kExtras[] = {"", ", with salt", ", without salt", ", low fat", ", home recipe"};

struct BenchFoods {
  BenchFoods() {
    mConnection = std::make_shared<SQLiteDatabase>(FolderItem(mFolder.filePath("bench.rsd")));
    mConnection->CreateDatabaseFile();
    BuiltInSchema::CreateTables(*mConnection);
    mDatabase.SetConnection(mConnection);
    const auto insert = mConnection->Prepare(
        "insert into Food (FoodID, CategoryID, Name, Calories, ServingSize, Master) "
        "values (?, ?, ?, ?, 100, 1)");
    int id = 0;
    for (const char* extra : kExtras) {
      for (const char* style : kStyles) {
        for (const char* base : kBases) {
          if (id == kFoods) break;
          ++id;
          const QString name =
              QString::fromUtf8(base) + QStringLiteral(", ") + QString::fromUtf8(style) + QString::fromUtf8(extra);
          insert->SQLExecute({qint64(id), qint64(id % 25 + 1), name, 20.0 + id % 300});
        }
      }
    }
    mConnection->Commit();
    if (id != kFoods || mConnection->Error()) std::abort();
  }

  QTemporaryDir mFolder;
  std::shared_ptr<SQLiteDatabase> mConnection;
  clsDatabase mDatabase;
};

// Three letters typed, one search per keystroke; an iteration runs them all.
const char* const kTexts[] = {"pot", "chi", "ric", "bea", "sal", "app", "ora", "o'b", "tom", "ste"};

// Time per search (seconds, shown in ms by the unit) and rows read per search.
void Report(benchmark::State& state, qint64 rows) {
  const double searches = double(std::size(kTexts)) * double(state.iterations());
  state.counters["per_search"] = benchmark::Counter(
      double(std::size(kTexts)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["rows/search"] = benchmark::Counter(double(rows) / searches);
}

void FoodSearch_ThroughClsDatabase(benchmark::State& state) {
  BenchFoods bench;
  qint64 rows = 0;
  for (auto _ : state) {
    for (const char* typed : kTexts) {
      const RecordSetRef found = bench.mDatabase.FoodSearch(QString::fromUtf8(typed), 0);
      qint64 sum = 0;
      for (; !found->Eof(); found->MoveNext()) {
        sum += found->Field(u"FoodID").IntegerValue() + found->Field(u"Name").StringValue().size() +
               found->Field(u"OrderBy").StringValue().size();
        ++rows;
      }
      found->Close();
      benchmark::DoNotOptimize(sum);
    }
  }
  Report(state, rows);
}
BENCHMARK(FoodSearch_ThroughClsDatabase)->Unit(benchmark::kMillisecond);

void FoodSearch_ThroughTheCApi(benchmark::State& state) {
  BenchFoods bench;
  sqlite3* db = bench.mConnection->Handle();
  const char* const sql =
      "SELECT FoodID, Name, '2' AS OrderBy FROM Food WHERE Name Like '%' || ? || '%' AND Name NOT LIKE ? || '%'  "
      "UNION SELECT FoodID, Name, '1' AS OrderBy FROM Food WHERE Name Like ? || '%' ORDER BY orderby,Name";
  qint64 rows = 0;
  for (auto _ : state) {
    for (const char* typed : kTexts) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) std::abort();
      for (int i = 1; i <= 3; ++i) sqlite3_bind_text(statement, i, typed, -1, SQLITE_TRANSIENT);
      qint64 sum = 0;
      while (sqlite3_step(statement) == SQLITE_ROW) {
        sum += sqlite3_column_int64(statement, 0);
        sqlite3_column_text(statement, 1);
        sum += sqlite3_column_bytes(statement, 1);
        sqlite3_column_text(statement, 2);
        sum += sqlite3_column_bytes(statement, 2);
        ++rows;
      }
      sqlite3_finalize(statement);
      benchmark::DoNotOptimize(sum);
    }
  }
  Report(state, rows);
}
BENCHMARK(FoodSearch_ThroughTheCApi)->Unit(benchmark::kMillisecond);

}  // namespace
