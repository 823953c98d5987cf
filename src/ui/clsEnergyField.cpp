#include "ui/clsEnergyField.h"

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "core/Universals.h"
#include "core/Universals_NumberEntry.h"

namespace {
constexpr double kKilojoulesPerKcal = 4.184;
}

clsEnergyField::clsEnergyField(QWidget* parent) : TextField_NoFocus(parent) {}

void clsEnergyField::Event_Open() { EnergyType = basMain::AppManager()->EnergyType(); }

double clsEnergyField::Value() const {
  const double shown = Universals::EntryToDouble(text());
  switch (EnergyType) {
    case basMain::EnergyTypeEnum::Kcal: return shown;
    case basMain::EnergyTypeEnum::Kilojoules: return shown / kKilojoulesPerKcal;
  }
  return 0;
}

void clsEnergyField::SetValue(double kcal) {
  const basMain::EnergyTypeEnum current = basMain::AppManager()->EnergyType();
  switch (current) {
    case basMain::EnergyTypeEnum::Kcal: setText(FormatNumber(kcal)); break;
    case basMain::EnergyTypeEnum::Kilojoules: setText(FormatNumber(kcal * kKilojoulesPerKcal)); break;
  }
  EnergyType = current;
}

void clsEnergyField::AdjustUnits() {
  if (EnergyType != basMain::AppManager()->EnergyType()) SetValue(Value());
}
