#include "ui/clsEnergyLabel.h"

#include "app/DisplaySettings.h"

void clsEnergyLabel::AdjustUnits() {
  switch (DisplaySettings::EnergyType()) {
    case basMain::EnergyTypeEnum::Kcal: SetText(QStringLiteral("Calories:")); break;
    case basMain::EnergyTypeEnum::Kilojoules: SetText(QStringLiteral("KJ:")); break;
  }
}
