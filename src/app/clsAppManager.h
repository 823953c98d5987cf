#pragma once

#include "app/basMain_Enums.h"

// The application manager: owner of the open database and of the display
// settings. So far it holds the display unit of weights and lengths.
class clsAppManager {
 public:
  basMain::UnitTypeEnum UnitType() const { return mUnitType; }
  void UnitType(basMain::UnitTypeEnum unit) { mUnitType = unit; }

 private:
  basMain::UnitTypeEnum mUnitType = basMain::UnitTypeEnum::Imperial;
};
