#include "ui/clsEnergyLabel.h"

#include "app/basMain.h"
#include "app/clsAppManager.h"

void clsEnergyLabel::AdjustUnits() {
  switch (basMain::AppManager()->EnergyType()) {
    case basMain::EnergyTypeEnum::Kcal: SetText(QStringLiteral("Calories:")); break;
    case basMain::EnergyTypeEnum::Kilojoules: SetText(QStringLiteral("kJ:")); break;
  }
}
