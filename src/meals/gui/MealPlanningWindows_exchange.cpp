#include "meals/gui/MealPlanningWindows.h"

ExchangeChoice MealPlanningWindows::Exchange(qint64 categoryId, const QString& categoryName,
                                             const QString& oldFoodName) {
  return MealPlanningDialogs::Absent().Exchange(categoryId, categoryName, oldFoodName);
}

bool MealPlanningWindows::AdvancedExchange(const ReplaceFoodCall& replaceFood) {
  return MealPlanningDialogs::Absent().AdvancedExchange(replaceFood);
}
