#pragma once

#include "framework/NullableDate.h"

#include <QStringList>
#include <vector>

class clsDatabase;

// The date arithmetic of the meal planner's date controls: the rows of the
// month and year popups, the day a choice of year, month and day leads to,
// and the dates that have meals.
namespace MealDates {

// The year popup lists these years, one row each from the first.
inline constexpr qint64 kFirstYear = 1998;
inline constexpr qint64 kLastYear = 2099;

// "1998" to "2099".
QStringList YearRows();
// "January" to "December".
QStringList MonthNames();
// The year popup's row of a year; -1 for a year it does not list.
qint64 YearRow(qint64 year);

// The day at 00:00:00 of the year, month and day. A day of 0 takes the day
// of the month of shown (which must not then be Nil). A day past the end of
// a shorter month is lowered to its last day, but never below 28, so the
// 31st becomes the 30th of April and the 29th to 31st the 28th of a common
// February. Nil when no such day exists (a month outside 1 to 12, a day
// below 1).
NullableDate BuildDate(qint64 year, qint64 month, qint64 day, const NullableDate& shown);

// The days on which the client has meal items, ascending, each once at
// 00:00:00 (clsDatabase::MealItemDates). A database failure is raised.
std::vector<NullableDate> DaysWithMeals(clsDatabase& db, qint32 userId);

}  // namespace MealDates
