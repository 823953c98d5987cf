#include "app/DisplaySettings.h"

iDisplaySettings::~iDisplaySettings() = default;

namespace DisplaySettings {

namespace {
std::shared_ptr<iDisplaySettings>& Slot() {
  static std::shared_ptr<iDisplaySettings> settings;
  return settings;
}
}  // namespace

basMain::UnitTypeEnum UnitType() { return Slot() ? Slot()->UnitType() : basMain::UnitTypeEnum::Imperial; }

basMain::EnergyTypeEnum EnergyType() { return Slot() ? Slot()->EnergyType() : basMain::EnergyTypeEnum::Kcal; }

std::shared_ptr<iDisplaySettings> Install(std::shared_ptr<iDisplaySettings> settings) {
  std::swap(Slot(), settings);
  return settings;
}

}  // namespace DisplaySettings
