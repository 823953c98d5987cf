#pragma once

#include "framework/Database.h"
#include "framework/NullableDate.h"

#include <QString>

// What the meal queries of clsDatabase share: the stored form of a meal day
// and the copy of a food row between MealItem and MealFavoriteItem.
namespace MealRows {

// The day of a date as SQL date-time text at 00:00:00; a Nil date raises
// the nil-object error.
QString Day(const NullableDate& date);

// Sets the food columns of a row to insert from the current row of a
// MealItem or MealFavoriteItem select: FoodID, GramWeight and
// NumberOfServings as the numbers stored, Measure as its text (empty for
// NULL), MeasureID as its number or NULL. All are bound values, so nothing
// read from the row becomes SQL text.
void CopyFoodColumns(const RecordSet& row, DatabaseRecord& record);

}  // namespace MealRows
