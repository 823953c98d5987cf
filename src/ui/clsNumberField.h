#pragma once

#include "ui/TextField_NoFocus.h"

// A plain numeric field: serving sizes and nutrient amounts.
class clsNumberField : public TextField_NoFocus {
  Q_OBJECT
public:
  using TextField_NoFocus::TextField_NoFocus;

  // The typed number; 0 when the text does not begin with one. While the
  // text is the one SetValue wrote, the number given there, unrounded.
  double Value() const;
  void SetValue(double value);
};
