#include "app/basMain_Formats.h"

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "framework/Format.h"

namespace basMain {

namespace {
// The energy unit of the display settings; kilocalories while the
// application manager keeps no energy setting.
template <class Manager>
EnergyTypeEnum EnergyUnitOf(const Manager* manager) {
  if constexpr (requires { manager->EnergyType(); }) {
    return manager->EnergyType();
  } else {
    return EnergyTypeEnum::Kcal;
  }
}
}  // namespace

QString FormatEnergy(double kcal, EnergyTypeEnum unit) {
  const double value = unit != EnergyTypeEnum::Kcal ? kcal * 4.184 : kcal;
  return Format(value, QStringLiteral("-0.00"));
}

QString FormatEnergy(double kcal) { return FormatEnergy(kcal, EnergyUnitOf(AppManager())); }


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
