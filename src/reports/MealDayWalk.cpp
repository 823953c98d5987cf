#include "reports/MealDayWalk.h"

#include "core/DateExt.h"

void WalkMealDays(RecordSet& records, MealDaySteps& steps) {
  bool started = false;
  NullableDate day;
  qint64 mealCode = 0;
  // Most records share the date of the one before; its text is parsed only
  // when it changes.
  QVariant storedDate;
  NullableDate date;
  for (; !records.Eof(); records.MoveNext()) {
    const DatabaseField dateField = records.Field(u"MealDate");
    const QVariant stored = dateField.Value();
    if (!started || stored != storedDate) {
      date = dateField.DateValue();
      storedDate = stored;
    }
    const bool newDay = !started || !DateExt::SameDate(date, day);
    const qint64 code = records.Field(u"MealCode").IntegerValue();
    if (newDay || code != mealCode) {
      if (started) {
        steps.CloseMeal();
        if (newDay) steps.CloseDay(false);
      }
      if (newDay) steps.DayHeading(records);
      started = true;
      steps.MealHeading(records);
      day = date;
      mealCode = code;
    }
    steps.FoodRow(records);
  }
  if (started) {
    steps.CloseMeal();
    steps.CloseDay(true);
  }
}
