#include "ui/clsNumberField.h"

#include "core/Universals.h"
#include "core/Universals_NumberEntry.h"

double clsNumberField::Value() const {
  if (const std::optional<double> written = WrittenNumber()) return *written;
  return Universals::EntryToDouble(text());
}

void clsNumberField::SetValue(double value) { WriteNumber(value, value); }
