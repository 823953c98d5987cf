#include "ui/clsInchesField.h"
#include "core/DisplaySettings.h"

#include "clients/basCalculations.h"
#include "core/ProgramEnums.h"

#include <QSignalBlocker>

clsInchesField::clsInchesField(QWidget* parent) : clsMeasurementField(parent) {
  // Any other change of the text, typed, rounded on leaving or set, is a
  // length of its own.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!mWriting) mInchesShown = false;
  });
}

double clsInchesField::GetValue() const {
  if (mInchesShown) return mInches;
  const double shown = clsMeasurementField::GetValue();
  return mUnitType == basMain::UnitTypeEnum::Metric ? basCalculations::ConvCentimetersToInches(shown) : shown;
}

void clsInchesField::SetValue(double inches) {
  mWriting = true;
  clsMeasurementField::SetValue(
      mUnitType == basMain::UnitTypeEnum::Metric ? basCalculations::ConvInchesToCentimeters(inches) : inches);
  mWriting = false;
  mInches = inches;
  mInchesShown = true;
}

void clsInchesField::AdjustUnits() {
  const basMain::UnitTypeEnum current = DisplaySettings::Current().UnitType();
  if (mUnitType == current) return;
  if (text().isEmpty()) {
    mUnitType = current;
    return;
  }
  const double inches = GetValue();
  mUnitType = current;
  const QSignalBlocker quiet(this);
  SetValue(inches);
}
