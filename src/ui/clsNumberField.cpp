#include "ui/clsNumberField.h"

#include "core/Universals.h"
#include "core/Universals_NumberEntry.h"

double clsNumberField::Value() const { return Universals::EntryToDouble(text()); }

void clsNumberField::SetValue(double value) { setText(FormatNumber(value)); }
