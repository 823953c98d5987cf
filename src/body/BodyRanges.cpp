#include "body/BodyRanges.h"

#include "clients/basCalculations.h"

#include <cmath>

using basMain::UnitTypeEnum;

namespace BodyRanges {

QString UnitRange::Between() const { return QStringLiteral("between %1 and %2 %3").arg(Least).arg(Most).arg(Unit); }

UnitRange BodyFat() { return {2, 75, QStringLiteral("%")}; }

bool IsBodyFat(double percent) { return BodyFat().Holds(percent); }

UnitRange Weight(UnitTypeEnum unit) {
  if (unit == UnitTypeEnum::Metric) return {1, 450, QStringLiteral("kg")};
  return {1, 990, QStringLiteral("lb")};
}

UnitRange Skinfold(bool oneSite) { return {oneSite ? 1.0 : 3.0, 60, QStringLiteral("mm")}; }

UnitRange Girth(UnitTypeEnum unit) {
  if (unit == UnitTypeEnum::Metric) return {3, 300, QStringLiteral("cm")};
  return {1, 120, QStringLiteral("in.")};
}

namespace {

double SquareMeters(double inches) {
  const double meters = inches * 0.0254;
  return meters * meters;
}

}  // namespace

double Bmi(double pounds, double inches) { return basCalculations::ConvPoundsToKg(pounds) / SquareMeters(inches); }

WeightFit FitOfWeight(double pounds, double inches, double bodyFatPercent) {
  const double bmi = Bmi(pounds, inches);
  // Not a number (no height) fits nothing.
  if (!(bmi >= kLeastBmi)) return WeightFit::TooLight;
  if (!(bmi <= kMostBmi)) return WeightFit::TooHeavy;
  if (IsBodyFat(bodyFatPercent) && bmi * (1 - bodyFatPercent / 100) < kLeastLeanIndex) return WeightFit::TooLittleLean;
  return WeightFit::Fits;
}

Pounds WeightsForHeight(double inches) {
  const double kilogramsPerIndex = SquareMeters(inches);
  return {basCalculations::ConvKgToPounds(kLeastBmi * kilogramsPerIndex),
          basCalculations::ConvKgToPounds(kMostBmi * kilogramsPerIndex)};
}

}  // namespace BodyRanges
