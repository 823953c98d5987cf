#pragma once

#include "app/DisplaySettings.h"

#include <memory>

// Display options a test sets at will; installed for the scope's lifetime,
// then the previous ones come back.
class DisplaySettingsScope {
public:
  explicit DisplaySettingsScope(basMain::UnitTypeEnum unit = basMain::UnitTypeEnum::Imperial,
                                basMain::EnergyTypeEnum energy = basMain::EnergyTypeEnum::Kcal)
      : mSettings(std::make_shared<Settings>()) {
    mSettings->mUnit = unit;
    mSettings->mEnergy = energy;
    mPrevious = DisplaySettings::Install(mSettings);
  }
  ~DisplaySettingsScope() { DisplaySettings::Install(mPrevious); }
  DisplaySettingsScope(const DisplaySettingsScope&) = delete;
  DisplaySettingsScope& operator=(const DisplaySettingsScope&) = delete;

  void SetUnit(basMain::UnitTypeEnum unit) { mSettings->mUnit = unit; }
  void SetEnergy(basMain::EnergyTypeEnum energy) { mSettings->mEnergy = energy; }

private:
  struct Settings : iDisplaySettings {
    basMain::UnitTypeEnum UnitType() const override { return mUnit; }
    basMain::EnergyTypeEnum EnergyType() const override { return mEnergy; }
    basMain::UnitTypeEnum mUnit = basMain::UnitTypeEnum::Imperial;
    basMain::EnergyTypeEnum mEnergy = basMain::EnergyTypeEnum::Kcal;
  };
  std::shared_ptr<Settings> mSettings;
  std::shared_ptr<iDisplaySettings> mPrevious;
};
