#include "wizard/DietWizardHeight.h"

#include "clients/basCalculations.h"
#include "core/Universals.h"

#include <cmath>

namespace DietWizardHeight {

namespace {

FeetInches FromInches(double inches) {
  const auto whole = qint64(Universals::Round(inches, 0));
  return {whole / 12, whole % 12};
}

}  // namespace

FeetInches FromCentimeters(double centimeters) { return FromInches(centimeters / 2.54); }

FeetInches FromFeet(double feet) { return FromInches(feet * 12); }

double FeetFromCentimeters(double centimeters) { return basCalculations::ConvCentimetersToFeet(centimeters); }

double FeetFromFeetInches(double feet, double inches) {
  return basCalculations::ConvFeetInchesToFloatFeet(feet, inches);
}

qint64 CentimetersFromFeetInches(double feet, double inches) {
  return qint64(basCalculations::ConvFeetInchesToCentimeters(feet, inches));
}

}  // namespace DietWizardHeight
