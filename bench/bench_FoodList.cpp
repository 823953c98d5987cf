// The food editor's list as the user types: 8,000 foods of a category held
// in memory, filtered by a two-word search and put in name order (and in
// the partner-programme order), as one fill after the 200 ms pause does.
// The goal is at most a quarter of that pause, 50 ms, per fill.
#include "data/clsFoods.h"
#include "nutrition/FoodBrowser.h"

#include <benchmark/benchmark.h>
#include <QString>

namespace {

constexpr int kFoods = 8000;

const char* const kBases[] = {"Apple",  "Banana", "Beans, black", "Beef, ground", "Bread, rye", "Broccoli",
                              "Butter", "Carrot", "Cheese",       "Chicken",      "Corn",       "Eggs",
                              "Fish",   "Milk",   "Oats",         "Pasta",        "Potato",     "Rice",
                              "Soup",   "Tofu",   "Tomato",       "Turkey",       "Yogurt",     "*Salad"};
const char* const kStyles[] = {"raw",    "boiled",  "baked",     "fried",  "grilled", "steamed", "roasted",
                               "canned", "frozen",  "dried",     "smoked", "stewed",  "mashed",  "skim",
                               "whole",  "low fat", "sweetened", "plain",  "toasted", "fresh"};
const char* const kExtras[] = {"",          ", with salt", ", without salt", ", home recipe", ", fluid",   ", brand A",
                               ", brand B", ", brand C",   ", brand D",      ", brand E",     ", brand F", ", brand G",
                               ", brand H", ", brand I",   ", brand J",      ", brand K",     ", brand L"};

clsFoods& Foods() {
  static clsFoods foods = [] {
    clsFoods list;
    int id = 0;
    for (const char* extra : kExtras) {
      for (const char* style : kStyles) {
        for (const char* base : kBases) {
          if (id == kFoods) return list;
          ++id;
          const QString name =
              QString::fromUtf8(base) + QStringLiteral(", ") + QString::fromUtf8(style) + QString::fromUtf8(extra);
          list.AddMealFood(id, 1, name, 100, 50, 1, 2, 3, 0, 0);
        }
      }
    }
    return list;
  }();
  return foods;
}

void BM_FoodListFill(benchmark::State& state) {
  const clsFoods& foods = Foods();
  for (auto _ : state) {
    std::vector<mudtFoodRef> listed = FoodBrowser::ListedFoods(foods, QStringLiteral("milk  SKIM"));
    FoodBrowser::SortByName(listed);
    benchmark::DoNotOptimize(listed.data());
  }
  state.counters["foods"] = double(foods.Count());
}
BENCHMARK(BM_FoodListFill)->Unit(benchmark::kMillisecond);

void BM_FoodListFillAll(benchmark::State& state) {
  const clsFoods& foods = Foods();
  for (auto _ : state) {
    std::vector<mudtFoodRef> listed = FoodBrowser::ListedFoods(foods, QString());
    FoodBrowser::SortByQvrKey(listed);
    benchmark::DoNotOptimize(listed.data());
  }
}
BENCHMARK(BM_FoodListFillAll)->Unit(benchmark::kMillisecond);

}  // namespace
