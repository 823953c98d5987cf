#pragma once

#include "core/Universals.h"
#include "framework/NullableDate.h"

// A day matched as the half-open range of its date texts, [start, end), so a
// row stored with a time of day (or as a bare date) still belongs to its day.
namespace SqlDayRange {

inline QString Start(const NullableDate& date) { return Universals::TrimTime(date).SQLDate(); }
inline QString End(const NullableDate& date) {
  return Universals::TrimTime(date).Value().addDays(1).date().toString(Qt::ISODate);
}

}  // namespace SqlDayRange
