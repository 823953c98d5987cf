#include "fitness/WorkoutChecks.h"

#include <QLocale>
#include <cmath>

namespace WorkoutChecks {

std::optional<double> CellNumber(const QString& text) {
  bool ok = false;
  const double value = QLocale().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

bool IsWhole(double value) { return value == std::floor(value); }

}  // namespace

bool IsReps(const QString& text) {
  const std::optional<double> value = CellNumber(text);
  return value && *value >= 0 && *value <= 2147483647.0 && IsWhole(*value);
}

bool IsMeasure(const QString& text) {
  const std::optional<double> value = CellNumber(text);
  return value && *value >= 0 && *value <= 3.4e38;
}

bool IsHeartRate(const QString& text) {
  if (text.trimmed().isEmpty()) return true;
  const std::optional<double> value = CellNumber(text);
  return value && IsWhole(*value) && *value >= 1 && *value <= 999;
}

}  // namespace WorkoutChecks
