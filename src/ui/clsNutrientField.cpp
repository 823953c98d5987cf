#include "ui/clsNutrientField.h"

#include "core/Universals.h"
#include "core/Universals_NumberEntry.h"

namespace {
constexpr qint64 kAmount = 1;
constexpr qint64 kPercentage = 2;
}  // namespace

clsNutrientField::clsNutrientField(QWidget* parent) : TextField_NoFocus(parent) {}

void clsNutrientField::SetDisplayMode(qint64 mode) {
  if ((mode != kAmount && mode != kPercentage) || mode == mDisplayMode) return;
  // An amount as written stays whole through the switch; an empty field
  // (an amount not known) stays empty.
  const std::optional<double> written = WrittenNumber();
  if (written) {
    mDisplayMode = mode;
    SetValue(*written);
    return;
  }
  if (!IsBlank()) setText(FormatNumber(mode == kAmount ? FromPercent() : ToPercent()));
  mDisplayMode = mode;
}

double clsNutrientField::Value() const {
  if (const std::optional<double> written = WrittenNumber()) return *written;
  if (!Universals::IsNumericEntry(text())) return 0;
  const double shown = Universals::EntryToDouble(text());
  return mDisplayMode == kPercentage ? FromPercent(shown) : shown;
}

void clsNutrientField::SetValue(double amount) {
  WriteNumber(amount, mDisplayMode == kPercentage ? ToPercent(amount) : amount);
}

double clsNutrientField::FromPercent(double percentage) const { return PercentBase * percentage / 100.0; }

double clsNutrientField::ToPercent(double amount) const {
  // A nutrient without a reference amount has no percentage to show.
  return Universals::SafeDiv(amount, PercentBase) * 100.0;
}

double clsNutrientField::FromPercent() const { return FromPercent(Universals::EntryToDouble(text())); }

double clsNutrientField::ToPercent() const { return ToPercent(Universals::EntryToDouble(text())); }
