#pragma once

#include "core/ProgramEnums.h"

#include <QString>

// Display texts of energies and meals, in the user's display settings.
namespace basMain {

// Kilocalories as text with two decimals in the user's locale, converted to
// kilojoules when that is the energy unit; no unit is appended.
QString FormatEnergy(double kcal, EnergyTypeEnum unit);
QString FormatEnergy(double kcal);
// The meal's name; empty text for any other code.
QString MealCodeToName(qint64 code);

}  // namespace basMain
