#include "wizard/DietWizardHeight.h"

#include "clients/basCalculations.h"
#include "core/Universals.h"

namespace DietWizardHeight {

FeetInches FromCentimeters(double centimeters) {
  const auto inches = qint64(Universals::Round(centimeters / 2.54, 0));
  return {inches / 12, inches % 12};
}

double FeetFromCentimeters(double centimeters) { return basCalculations::ConvCentimetersToFeet(centimeters); }

double FeetFromFeetInches(double feet, double inches) {
  return basCalculations::ConvFeetInchesToFloatFeet(feet, inches);
}

qint64 CentimetersFromFeetInches(double feet, double inches) {
  return qint64(basCalculations::ConvFeetInchesToCentimeters(feet, inches));
}

}  // namespace DietWizardHeight
