#include "meals/gui/MealPlanningWindows.h"

bool MealPlanningWindows::CopyMeals(const clsMealItems& items, const NullableDate& date,
                                    basMain::MealCopyTypeEnum mode) {
  return MealPlanningDialogs::Absent().CopyMeals(items, date, mode);
}

DeleteMealDatesChoice MealPlanningWindows::DeleteMealDates() { return MealPlanningDialogs::Absent().DeleteMealDates(); }

FavoriteMealsChoice MealPlanningWindows::Favorite() { return MealPlanningDialogs::Absent().Favorite(); }

void MealPlanningWindows::MealHistory() { MealPlanningDialogs::Absent().MealHistory(); }
