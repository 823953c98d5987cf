#include "ui/clsLabel_Division.h"

#include "core/Universals.h"
#include "framework/Format.h"

void clsLabel_Division::RefreshData(double numerator, double denominator, const QString& pattern,
                                    const QString& emptyText) {
  SetText(emptyText);
  if (denominator != 0) SetText(Format(numerator / denominator, pattern));
}

void clsLabel_Division::RefreshData(const QString& numerator, const QString& denominator, const QString& pattern,
                                    const QString& emptyText) {
  SetText(emptyText);
  if (Universals::IsLocaleNumber(numerator) && Universals::IsLocaleNumber(denominator)) {
    RefreshData(VarTypes::ToDoubleLocale(numerator), VarTypes::ToDoubleLocale(denominator), pattern, emptyText);
  }
}

void clsLabel_Division::RefreshData(const NutrientSum& numerator, const QString& denominator, const QString& pattern,
                                    const QString& emptyText) {
  if (numerator.Unknown()) {
    SetText(NutrientText::kUnknown);
    return;
  }
  SetText(emptyText);
  if (!Universals::IsLocaleNumber(denominator)) return;
  const double by = VarTypes::ToDoubleLocale(denominator);
  if (by == 0) return;
  SetText(Format(numerator.Known / by, pattern) + (numerator.Incomplete() ? NutrientText::kIncompleteMark : QString()));
}
