#pragma once

#include "app/basMain_Enums.h"

#include <QString>

// Display texts of energies and meals, in the user's display settings.
namespace basMain {

// The six meals of a day.
enum class MealCodeEnum : qint64 { Breakfast = 0, AMSnack = 1, Lunch = 2, PMSnack = 3, Dinner = 4, EveningSnack = 5 };

// Kilocalories as text with two decimals in the user's locale, converted to
// kilojoules when that is the energy unit; no unit is appended.
QString FormatEnergy(double kcal, EnergyTypeEnum unit);
QString FormatEnergy(double kcal);
// The meal's name; empty text for any other code.
QString MealCodeToName(qint64 code);

}  // namespace basMain
