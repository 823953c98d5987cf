#pragma once

#include <QString>

#include "core/ProgramEnums.h"

namespace basMain {

// A weight kept in pounds as display text: whole pounds followed by " lbs."
// (imperial), kilograms with at most two decimals followed by " Kg"
// (metric), empty text for any other unit.
QString WeightAsUserString(double pounds, UnitTypeEnum unit);
// The same in the display unit of the application.
QString WeightAsUserString(double pounds);

}  // namespace basMain
