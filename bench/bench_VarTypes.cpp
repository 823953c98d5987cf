// The Code form builds every SQL statement: compare it with the standard
// library doing the same work.
#include "core/VarTypes.h"

#include <benchmark/benchmark.h>
#include <QString>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <type_traits>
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

// The numbers written in the Code form, and by to_chars (doubles in fixed
// notation) into a string.
template <typename T>
void WriteCode(benchmark::State& state, const std::vector<T>& values) {
  for (auto _ : state) {
    for (T x : values) benchmark::DoNotOptimize(VarTypes::ToStringCode(x));
  }
}

template <typename T>
void WriteStd(benchmark::State& state, const std::vector<T>& values) {
  for (auto _ : state) {
    char buffer[64];
    for (T x : values) {
      std::to_chars_result result;
      if constexpr (std::is_floating_point_v<T>) {
        result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
      } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, x);
      }
      benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
  }
}

void ToStringCode(benchmark::State& state) { WriteCode(state, Values()); }
BENCHMARK(ToStringCode)->Unit(benchmark::kMillisecond);

void StdToChars(benchmark::State& state) { WriteStd(state, Values()); }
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

std::vector<std::string> StdCopies(const std::vector<QString>& texts) {
  std::vector<std::string> copies;
  copies.reserve(texts.size());
  for (const QString& s : texts) copies.push_back(s.toStdString());
  return copies;
}

const std::vector<std::string>& StdTexts() {
  static const std::vector<std::string> texts = StdCopies(Texts());
  return texts;
}

// Values at full precision, 17 significant digits as a third is written
// ("-11111.111111111111"): they need more than the exact one-step reading.
const std::vector<QString>& FullPrecisionTexts() {
  static const std::vector<QString> texts = [] {
    std::vector<QString> t;
    t.reserve(Values().size());
    for (double x : Values()) t.push_back(VarTypes::ToStringCode(x / 3.0));
    return t;
  }();
  return texts;
}

void ReadCode(benchmark::State& state, const std::vector<QString>& texts) {
  for (auto _ : state) {
    for (const QString& text : texts) benchmark::DoNotOptimize(VarTypes::ToDoubleCode(text));
  }
}

void ReadStd(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
  }
}

void ToDoubleCode(benchmark::State& state) { ReadCode(state, Texts()); }
BENCHMARK(ToDoubleCode)->Unit(benchmark::kMillisecond);

void StdFromChars(benchmark::State& state) { ReadStd(state, StdTexts()); }
BENCHMARK(StdFromChars)->Unit(benchmark::kMillisecond);

void ToDoubleCode_FullPrecision(benchmark::State& state) { ReadCode(state, FullPrecisionTexts()); }
BENCHMARK(ToDoubleCode_FullPrecision)->Unit(benchmark::kMillisecond);

void StdFromChars_FullPrecision(benchmark::State& state) {
  static const std::vector<std::string> texts = StdCopies(FullPrecisionTexts());
  ReadStd(state, texts);
}
BENCHMARK(StdFromChars_FullPrecision)->Unit(benchmark::kMillisecond);

// Writing at full precision: 17 significant digits, as a third is written.
const std::vector<double>& Thirds() {
  static const std::vector<double> values = [] {
    std::vector<double> v;
    v.reserve(Values().size());
    for (double x : Values()) v.push_back(x / 3.0);
    return v;
  }();
  return values;
}

void ToStringCode_FullPrecision(benchmark::State& state) { WriteCode(state, Thirds()); }
BENCHMARK(ToStringCode_FullPrecision)->Unit(benchmark::kMillisecond);

void StdToChars_FullPrecision(benchmark::State& state) { WriteStd(state, Thirds()); }
BENCHMARK(StdToChars_FullPrecision)->Unit(benchmark::kMillisecond);

// Identifiers and counts: whole numbers of up to 12 digits.
const std::vector<qint64>& Integers() {
  static const std::vector<qint64> values = [] {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<qint64> distribution(-999999999999, 999999999999);
    std::vector<qint64> v(1000000);
    for (qint64& x : v) x = distribution(random) >> (random() % 36);
    return v;
  }();
  return values;
}

void ToStringCode_Integers(benchmark::State& state) { WriteCode(state, Integers()); }
BENCHMARK(ToStringCode_Integers)->Unit(benchmark::kMillisecond);

void StdToChars_Integers(benchmark::State& state) { WriteStd(state, Integers()); }
BENCHMARK(StdToChars_Integers)->Unit(benchmark::kMillisecond);

// Reading texts with an exponent ("-1.2345e+21") and texts of more than 19
// significant digits ("12345678901234567890.25"), beyond the exact one-step
// reading.
const std::vector<QString>& ExponentTexts() {
  static const std::vector<QString> texts = [] {
    std::vector<QString> t;
    t.reserve(Values().size());
    for (double x : Values()) t.push_back(QString::asprintf("%.5e", x * 1e12));
    return t;
  }();
  return texts;
}

const std::vector<QString>& LongTexts() {
  static const std::vector<QString> texts = [] {
    std::vector<QString> t;
    t.reserve(Values().size());
    for (double x : Values()) t.push_back(QString::asprintf("%.0f%015.0f.25", x, std::fabs(x) * 1e9));
    return t;
  }();
  return texts;
}

void ToDoubleCode_Exponents(benchmark::State& state) { ReadCode(state, ExponentTexts()); }
BENCHMARK(ToDoubleCode_Exponents)->Unit(benchmark::kMillisecond);

void StdFromChars_Exponents(benchmark::State& state) {
  static const std::vector<std::string> texts = StdCopies(ExponentTexts());
  ReadStd(state, texts);
}
BENCHMARK(StdFromChars_Exponents)->Unit(benchmark::kMillisecond);

void ToDoubleCode_Over19Digits(benchmark::State& state) { ReadCode(state, LongTexts()); }
BENCHMARK(ToDoubleCode_Over19Digits)->Unit(benchmark::kMillisecond);

void StdFromChars_Over19Digits(benchmark::State& state) {
  static const std::vector<std::string> texts = StdCopies(LongTexts());
  ReadStd(state, texts);
}
BENCHMARK(StdFromChars_Over19Digits)->Unit(benchmark::kMillisecond);

}  // namespace
