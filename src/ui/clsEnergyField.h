#pragma once

#include "core/ProgramEnums.h"
#include "framework/gui/Control.h"
#include "ui/TextField_NoFocus.h"

// An energy value kept in kcal and written in the display energy unit (kcal,
// or kJ at 4.184 kJ to the kcal); re-written when that unit changes.
class clsEnergyField : public TextField_NoFocus, public iControlOpen {
  Q_OBJECT
public:
  explicit clsEnergyField(QWidget* parent = nullptr);

  // Kcal: the value last written while the text still shows it (not its
  // rounded text), otherwise the text read by the unit it was written in.
  double Value() const;
  // Writes the kcal in the current display energy unit.
  void SetValue(double kcal);
  // Writes the value again in a changed display energy unit, from the value
  // itself, not from its rounded text; no text change reaches the window,
  // for nobody edited anything.
  void AdjustUnits();

  void Event_Open() override;

private:
  // The energy unit the text is written in.
  basMain::EnergyTypeEnum EnergyType = basMain::EnergyTypeEnum::Kcal;
  // The kcal last written, while no edit changed the text since.
  double mKcal = 0;
  bool mKcalShown = false;
  bool mWriting = false;
};
