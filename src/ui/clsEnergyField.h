#pragma once

#include "app/basMain_Enums.h"
#include "framework/gui/Control.h"
#include "ui/TextField_NoFocus.h"

// An energy value kept in kcal and written in the display energy unit (kcal,
// or kJ at 4.184 kJ to the kcal); re-written when that unit changes.
class clsEnergyField : public TextField_NoFocus, public iControlOpen {
  Q_OBJECT
public:
  explicit clsEnergyField(QWidget* parent = nullptr);

  // Kcal, read by the unit the text was last written in.
  double Value() const;
  // Writes the kcal in the current display energy unit.
  void SetValue(double kcal);
  void AdjustUnits();

  void Event_Open() override;

private:
  // The energy unit the text is written in.
  basMain::EnergyTypeEnum EnergyType = basMain::EnergyTypeEnum::Kcal;
};
