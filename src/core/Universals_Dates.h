#pragma once

#include "framework/NullableDate.h"

// Day boundaries and small date helpers. Record dates carry no time of day:
// they are written as TrimTime of the date, and spans of days are bounded
// inclusively by MinTime of the first day and MaxTime of the last. Every
// function returns a new date; a Nil date raises NilObjectException.
namespace Universals {

NullableDate TrimTime(const NullableDate& date);  // the day at 00:00:00
NullableDate MinTime(const NullableDate& date);   // the day at 00:00:00
NullableDate MaxTime(const NullableDate& date);   // the day at 23:59:59
// That day at 00:00:00; raises a RuntimeException for a day that does not exist.
NullableDate NewDate(qint64 year, qint64 month, qint64 day);
NullableDate Clone(const NullableDate& date);  // the same instant
// Whether start <= date <= end; without the time of day whole days compare.
bool InDateRange(const NullableDate& date, const NullableDate& start, const NullableDate& end, bool includeTime);

}  // namespace Universals
