#include "meals/gui/MealPlanningWindows.h"

#include "nutrition/gui/frmCopyMeals.h"
#include "nutrition/gui/frmDeleteMealDates.h"
#include "nutrition/gui/frmFavorite.h"
#include "nutrition/gui/frmMealHistory.h"

bool MealPlanningWindows::CopyMeals(clsDatabase& db, const clsUser& client, const clsMealItems& items,
                                    const NullableDate& date, basMain::MealCopyTypeEnum mode) {
  return frmCopyMeals::CopyMeals(db, client, items, date, mode);
}

DeleteMealDatesChoice MealPlanningWindows::DeleteMealDates() { return frmDeleteMealDates::Ask(); }

FavoriteMealsChoice MealPlanningWindows::Favorite() { return frmFavorite::Ask(); }

void MealPlanningWindows::MealHistory(clsDatabase& db, const clsUser& client) {
  frmMealHistory::ShowHistory(db, client);
}
