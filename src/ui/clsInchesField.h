#pragma once

#include "ui/clsMeasurementField.h"

// A length kept in inches, shown in centimetres when its unit system is
// metric, re-written when the display unit system changes.
class clsInchesField : public clsMeasurementField {
  Q_OBJECT
public:
  using clsMeasurementField::clsMeasurementField;

  // Inches.
  double GetValue() const override;
  void SetValue(double inches) override;
  void AdjustUnits() override;
};
