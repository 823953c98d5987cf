#include "core/basMain_Formats.h"

#include "core/DisplaySettings.h"
#include "framework/Format.h"

namespace basMain {

QString FormatEnergy(double kcal, EnergyTypeEnum unit) {
  const double value = unit != EnergyTypeEnum::Kcal ? kcal * 4.184 : kcal;
  return Format(value, QStringLiteral("-0.00"));
}

QString FormatEnergy(double kcal) { return FormatEnergy(kcal, DisplaySettings::Current().EnergyType()); }

QString MealCodeToName(qint64 code) {
  switch (MealCodeEnum(code)) {
    case MealCodeEnum::Breakfast: return QStringLiteral("Breakfast");
    case MealCodeEnum::AMSnack: return QStringLiteral("AM Snack");
    case MealCodeEnum::Lunch: return QStringLiteral("Lunch");
    case MealCodeEnum::PMSnack: return QStringLiteral("PM Snack");
    case MealCodeEnum::Dinner: return QStringLiteral("Dinner");
    case MealCodeEnum::EveningSnack: return QStringLiteral("Evening Snack");
  }
  return QString();
}

}  // namespace basMain
