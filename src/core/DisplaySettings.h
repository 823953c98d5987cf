#pragma once

#include "core/ProgramEnums.h"

// The display settings the user chose (units, energy, how foods are shown,
// the scale model), as the logic layer reads them. The program installs its
// application manager at start; without one every setting is its first
// value (imperial, kilocalories, servings), as in a new installation.
class DisplaySettings {
public:
  virtual ~DisplaySettings() = default;

  virtual basMain::UnitTypeEnum UnitType() const = 0;
  virtual basMain::EnergyTypeEnum EnergyType() const = 0;
  virtual basMain::FoodDisplayTypeEnum FoodDisplayType() const = 0;
  virtual basMain::TanitaTypeEnum TanitaType() const = 0;

  // The installed settings, or the first values when none is installed.
  static const DisplaySettings& Current();
  // Installs the settings (their owner keeps them); nullptr removes them.
  static void Install(const DisplaySettings* settings);
};
