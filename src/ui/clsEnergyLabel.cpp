#include "ui/clsEnergyLabel.h"
#include "core/DisplaySettings.h"

#include "core/ProgramEnums.h"

void clsEnergyLabel::AdjustUnits() {
  switch (DisplaySettings::Current().EnergyType()) {
    case basMain::EnergyTypeEnum::Kcal: SetText(QStringLiteral("Calories:")); break;
    case basMain::EnergyTypeEnum::Kilojoules: SetText(QStringLiteral("kJ:")); break;
  }
}
