#include "meals/gui/MealPlanningWindows.h"

#include "nutrition/gui/frmCopyMeals.h"
#include "nutrition/gui/frmDeleteMealDates.h"
#include "nutrition/gui/frmFavorite.h"
#include "nutrition/gui/frmMealHistory.h"

bool MealPlanningWindows::CopyMeals(const clsMealItems& items, const NullableDate& date,
                                    basMain::MealCopyTypeEnum mode) {
  return frmCopyMeals::CopyMeals(items, date, mode);
}

DeleteMealDatesChoice MealPlanningWindows::DeleteMealDates() { return frmDeleteMealDates::Ask(); }

FavoriteMealsChoice MealPlanningWindows::Favorite() { return frmFavorite::Ask(); }

void MealPlanningWindows::MealHistory() { frmMealHistory::ShowHistory(); }
