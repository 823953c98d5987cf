#pragma once

#include "framework/Database.h"

// The steps of a report that prints a client's meal items day by day and
// meal by meal, as the meal report queries deliver them (by date, meal code
// and food name).
class MealDaySteps {
public:
  virtual ~MealDaySteps() = default;
  // The record opens a new day, then a new meal, of the report.
  virtual void DayHeading(const RecordSet& record) = 0;
  virtual void MealHeading(const RecordSet& record) = 0;
  virtual void FoodRow(const RecordSet& record) = 0;
  // The meal, then the day, that the next record (or the end) closes;
  // lastDay for the day closed by the end of the records.
  virtual void CloseMeal() = 0;
  virtual void CloseDay(bool lastDay) = 0;
};

// Walks the records from the cursor to the end. A new date (its time of day
// left out) opens a day, a new date or meal code a meal; the first record
// opens both whatever its date and code. The meal and day before are closed
// first, and the last ones at the end. Nothing is called for no records.
void WalkMealDays(RecordSet& records, MealDaySteps& steps);
