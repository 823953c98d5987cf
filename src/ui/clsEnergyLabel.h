#pragma once

#include "framework/gui/Control.h"
#include "framework/gui/Label.h"

// The caption beside an energy field, "Calories:" or "kJ:" by the display
// energy unit.
class clsEnergyLabel : public Label, public iControlOpen {
  Q_OBJECT
public:
  using Label::Label;

  void AdjustUnits();
  void Event_Open() override { AdjustUnits(); }
};
