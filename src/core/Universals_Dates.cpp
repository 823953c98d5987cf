#include "core/Universals_Dates.h"

namespace Universals {

NullableDate TrimTime(const NullableDate& date) { return NullableDate(date.Value().date()); }

NullableDate MinTime(const NullableDate& date) { return TrimTime(date); }

NullableDate MaxTime(const NullableDate& date) {
  return NullableDate(QDateTime(date.Value().date(), QTime(23, 59, 59)));
}

NullableDate NewDate(qint64 year, qint64 month, qint64 day) {
  return TrimTime(NullableDate::FromParts(year, month, day));
}

NullableDate Clone(const NullableDate& date) { return NullableDate(date.Value()); }

bool InDateRange(const NullableDate& date, const NullableDate& start, const NullableDate& end, bool includeTime) {
  NullableDate value = date, from = start, to = end;
  if (!includeTime) {
    value = TrimTime(date);
    from = TrimTime(start);
    to = TrimTime(end);
  }
  const double seconds = value.TotalSeconds();
  return !(from.TotalSeconds() > seconds || seconds > to.TotalSeconds());
}

}  // namespace Universals
