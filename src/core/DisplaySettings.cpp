#include "core/DisplaySettings.h"

namespace {

class FirstValues final : public DisplaySettings {
public:
  basMain::UnitTypeEnum UnitType() const override { return basMain::UnitTypeEnum(0); }
  basMain::EnergyTypeEnum EnergyType() const override { return basMain::EnergyTypeEnum(0); }
  basMain::FoodDisplayTypeEnum FoodDisplayType() const override { return basMain::FoodDisplayTypeEnum(0); }
  basMain::TanitaTypeEnum TanitaType() const override { return basMain::TanitaTypeEnum(0); }
};

const DisplaySettings* gInstalled = nullptr;

}  // namespace

const DisplaySettings& DisplaySettings::Current() {
  static const FirstValues firstValues;
  return gInstalled != nullptr ? *gInstalled : firstValues;
}

void DisplaySettings::Install(const DisplaySettings* settings) { gInstalled = settings; }
