#include "ui/clsInchesField.h"

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "clients/basCalculations.h"

double clsInchesField::GetValue() const {
  const double shown = clsMeasurementField::GetValue();
  return mUnitType == basMain::UnitTypeEnum::Metric ? basCalculations::ConvCentimetersToInches(shown) : shown;
}

void clsInchesField::SetValue(double inches) {
  clsMeasurementField::SetValue(
      mUnitType == basMain::UnitTypeEnum::Metric ? basCalculations::ConvInchesToCentimeters(inches) : inches);
}

void clsInchesField::AdjustUnits() {
  const basMain::UnitTypeEnum current = basMain::AppManager()->UnitType();
  if (mUnitType == current) return;
  if (text().isEmpty()) {
    mUnitType = current;
    return;
  }
  const double inches = GetValue();
  mUnitType = current;
  SetValue(inches);
}
