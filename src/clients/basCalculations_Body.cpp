#include "clients/basCalculations.h"

#include "core/Universals.h"

#include <algorithm>
#include <cmath>

using namespace basMain;

namespace basCalculations {

QString IdealBodyFatPercent(GenderEnum gender, const NullableDate& birthDate) {
  struct Band {
    qint64 maxAge;
    const char* female;
    const char* male;
  };
  static constexpr Band bands[] = {
      {20, "17.7 to 23.2", "8.5 to 14.4"},  {25, "18.8 to 24.0", "9.8 to 15.8"},  {30, "20.0 to 25.3", "11.7 to 17.2"},
      {35, "21.2 to 26.7", "13.4 to 19.0"}, {40, "22.2 to 27.3", "14.8 to 20.3"}, {45, "23.0 to 28.2", "16.1 to 21.7"},
      {50, "24.1 to 29.3", "17.8 to 23.2"}, {55, "25.1 to 30.5", "19.2 to 24.8"},
  };
  static constexpr Band over55 = {0, "26.4 to 31.4", "20.8 to 26.0"};
  const qint64 age = Age(birthDate);
  const auto found = std::find_if(std::begin(bands), std::end(bands), [age](const Band& b) { return age <= b.maxAge; });
  const Band& band = found != std::end(bands) ? *found : over55;
  switch (gender) {
    case GenderEnum::Female: return QString::fromLatin1(band.female);
    case GenderEnum::Male: return QString::fromLatin1(band.male);
  }
  return QString();
}

double SkinFoldSum(double s1, double s2, double s3, double s4, double s5, double s6, double s7, double s8,
                   double s9) {
  return s1 + s2 + s3 + s4 + s5 + s6 + s7 + s8 + s9;
}

double FatWeight(double weight, double percent) { return weight * (percent / 100); }

// What is not fat is lean, also for an entry without a body-fat figure.
double LeanWeight(double weight, double percent) { return (1 - percent / 100) * weight; }

// ---- unit conversions ----

double ConvCentimetersToFeet(double centimeters) { return centimeters / 2.54 / 12; }

double ConvCentimetersToInches(double centimeters) { return centimeters / 2.54; }

double ConvCentimetersToInchesRemaining(double centimeters) {
  const double feet = ConvCentimetersToFeet(centimeters);
  return (feet - std::floor(feet)) * 12;
}

double ConvFeetInchesToCentimeters(double feet, double inches) {
  return std::floor((feet + inches / 12) * 12 * 2.54 + 0.5);
}

double ConvFeetInchesToFloatFeet(double feet, double inches) { return std::trunc(feet) + inches / 12; }

double ConvFloatFeetToCentimeters(double feet) { return feet * 12 * 2.54; }

double ConvFloatFeetToInches(double feet) { return (feet - std::floor(feet)) * 12; }

double ConvInchesToCentimeters(double inches) { return inches * 2.54; }

double ConvKgToPounds(double kilograms) { return kilograms * 2.2; }

double ConvPoundsToKg(double pounds) { return pounds / 2.2; }

}  // namespace basCalculations
