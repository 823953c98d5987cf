#include "fitness/WorkoutChecks.h"

#include "data/ValueRanges.h"

#include <QLocale>
#include <cmath>

namespace WorkoutChecks {

std::optional<double> CellNumber(const QString& text) {
  // The plain decimal form only, as the grid writes it (its group
  // separators included): no exponent ("1e1", ".5e2"), no "inf".
  const QLocale locale;
  const QString trimmed = text.trimmed();
  for (const QChar c : trimmed) {
    if (!c.isDigit() && c != u'-' && c != u'+' && QString(c) != locale.decimalPoint() &&
        QString(c) != locale.groupSeparator()) {
      return std::nullopt;
    }
  }
  bool ok = false;
  const double value = locale.toDouble(trimmed, &ok);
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
