#pragma once

#include "ui/clsMeasurementField.h"

// A length kept in inches, shown in centimetres when its unit system is
// metric, re-written when the display unit system changes.
class clsInchesField : public clsMeasurementField {
  Q_OBJECT
public:
  explicit clsInchesField(QWidget* parent = nullptr);

  // Inches: the length last written while the text still shows it (not its
  // rounded text), otherwise the text read in the field's unit system.
  double GetValue() const override;
  void SetValue(double inches) override;
  // Writes the length again in a changed unit system, from the length
  // itself; no text change reaches the window, for nobody edited anything.
  void AdjustUnits() override;

private:
  // The inches last written, while no edit changed the text since.
  double mInches = 0;
  bool mInchesShown = false;
  bool mWriting = false;
};
