#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Timing of a benchmark and its peer in turns, for a ratio in one run.

// The wall time one run takes, in ms.
template <typename Run>
double Milliseconds(Run run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
