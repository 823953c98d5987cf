#pragma once

#include "app/basMain_Enums.h"

#include <memory>

// The display options that unit-aware fields and labels read at the moment
// of each call. The application manager owns them and installs itself here
// when it opens; until then US customary units and kcal are shown.
class iDisplaySettings {
public:
  virtual ~iDisplaySettings();
  virtual basMain::UnitTypeEnum UnitType() const = 0;
  virtual basMain::EnergyTypeEnum EnergyType() const = 0;
};

namespace DisplaySettings {

basMain::UnitTypeEnum UnitType();
basMain::EnergyTypeEnum EnergyType();

// Installs the owner of the display options; returns the one it replaces.
// An empty pointer goes back to the start-up defaults.
std::shared_ptr<iDisplaySettings> Install(std::shared_ptr<iDisplaySettings> settings);

}  // namespace DisplaySettings
