// The Code form builds every SQL statement: compare it with the standard
// library doing the same work.
#include "core/VarTypes.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> distribution(-100000.0, 100000.0);
    std::vector<double> v(1000000);
    for (double& x : v) x = std::round(distribution(random) * 100.0) / 100.0;
    return v;
  }();
  return values;
}

void ToStringCode(benchmark::State& state) {
  for (auto _ : state) {
    for (double x : Values()) benchmark::DoNotOptimize(VarTypes::ToStringCode(x));
  }
}
BENCHMARK(ToStringCode)->Unit(benchmark::kMillisecond);

void StdToChars(benchmark::State& state) {
  for (auto _ : state) {
    char buffer[64];
    for (double x : Values()) {
      auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
      benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
  }
}
BENCHMARK(StdToChars)->Unit(benchmark::kMillisecond);

const std::vector<QString>& Texts() {
  static const std::vector<QString> texts = [] {
    std::vector<QString> t;
    t.reserve(Values().size());
    for (double x : Values()) t.push_back(VarTypes::ToStringCode(x));
    return t;
  }();
  return texts;
}

const std::vector<std::string>& StdTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    t.reserve(Texts().size());
    for (const QString& s : Texts()) t.push_back(s.toStdString());
    return t;
  }();
  return texts;
}

void ToDoubleCode(benchmark::State& state) {
  Texts();
  for (auto _ : state) {
    for (const QString& text : Texts()) benchmark::DoNotOptimize(VarTypes::ToDoubleCode(text));
  }
}
BENCHMARK(ToDoubleCode)->Unit(benchmark::kMillisecond);

void StdFromChars(benchmark::State& state) {
  StdTexts();
  for (auto _ : state) {
    for (const std::string& text : StdTexts()) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
  }
}
BENCHMARK(StdFromChars)->Unit(benchmark::kMillisecond);

}  // namespace
