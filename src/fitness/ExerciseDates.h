#pragma once

#include "framework/NullableDate.h"

#include <vector>

class clsUserExercises;

// The dates the exercise windows list and highlight. The popups' rows and
// the day a choice of year, month and day leads to are the meal planner's
// (meals/MealDates.h): both kinds of window move between dates alike.
namespace ExerciseDates {

// The calendar days of the entries, each once at 00:00:00, earliest first.
// Entries stored with a time of day count for their day; entries without a
// date are passed over.
std::vector<NullableDate> DaysWithExercises(const clsUserExercises& entries);

}  // namespace ExerciseDates
