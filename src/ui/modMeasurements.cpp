#include "ui/modMeasurements.h"
#include "core/DisplaySettings.h"

#include "clients/basCalculations.h"
#include "core/ProgramEnums.h"
#include "core/Universals.h"
#include "core/Universals_NumberEntry.h"
#include "framework/Format.h"
#include "ui/EditFieldExt.h"

namespace modMeasurements {

namespace {

// The typed number; nothing when the text is not a number.
std::optional<double> TypedNumber(const QWidget* field) {
  const QString text = EditFieldExt::Text(field).trimmed();
  if (!Universals::IsNumericEntry(text)) return std::nullopt;
  return Universals::EntryToDouble(text);
}

}  // namespace

double GetPounds(const QWidget* field) {
  const std::optional<double> typed = TypedNumber(field);
  if (!typed) return 0;
  return DisplaySettings::Current().UnitType() == basMain::UnitTypeEnum::Metric
             ? basCalculations::ConvKgToPounds(*typed)
             : *typed;
}

double GetKilograms(const QWidget* field) {
  const std::optional<double> typed = TypedNumber(field);
  if (!typed) return 0;
  return DisplaySettings::Current().UnitType() == basMain::UnitTypeEnum::Imperial
             ? basCalculations::ConvPoundsToKg(*typed)
             : *typed;
}

void SetPounds(QWidget* field, double pounds) {
  double shown = 0;
  switch (DisplaySettings::Current().UnitType()) {
    case basMain::UnitTypeEnum::Imperial: shown = pounds; break;
    case basMain::UnitTypeEnum::Metric: shown = basCalculations::ConvPoundsToKg(pounds); break;
  }
  EditFieldExt::SetText(field, TrimRightDecimal(Format(shown, QStringLiteral("-###0.#"))));
}

QString TrimRightDecimal(const QString& text) {
  if (text.isEmpty() || VarTypes::IsNumericStringKX(text.right(1))) return text;
  return text.left(text.size() - 1);
}

QString msgCalories_Kilojoules() {
  switch (DisplaySettings::Current().EnergyType()) {
    case basMain::EnergyTypeEnum::Kcal: return QStringLiteral("Calories");
    case basMain::EnergyTypeEnum::Kilojoules: return QStringLiteral("Kilojoules");
  }
  return QString();
}

}  // namespace modMeasurements
