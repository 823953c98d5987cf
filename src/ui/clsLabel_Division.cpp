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
