#pragma once

#include "app/basMain_Enums.h"

#include <QString>

namespace basMain {

// A weight kept in pounds as display text: whole pounds followed by "lbs."
// (imperial), kilograms with at most two decimals followed by " Kg"
// (metric), empty text for any other unit.
QString WeightAsUserString(double pounds, UnitTypeEnum unit);

}  // namespace basMain
