#include "fitness/WorkoutChecks.h"

#include "data/ValueRanges.h"

#include <QLocale>
#include <cmath>

namespace WorkoutChecks {

std::optional<double> CellNumber(const QString& text) {
  bool ok = false;
  const double value = QLocale().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsReps(const QString& text) {
  const std::optional<double> value = CellNumber(text);
  return value && ValueRanges::Holds(ValueRanges::kRepetitions, *value);
}

bool IsMeasure(const QString& text) {
  const std::optional<double> value = CellNumber(text);
  return value && ValueRanges::Holds(ValueRanges::kWorkoutMeasure, *value);
}

bool IsHeartRate(const QString& text) {
  if (text.trimmed().isEmpty()) return true;
  const std::optional<double> value = CellNumber(text);
  // 0 is what a row without a pulse stores, not a pulse one may type.
  return value && *value != 0 && ValueRanges::Holds(ValueRanges::kHeartRate, *value);
}

}  // namespace WorkoutChecks
