#pragma once

#include <QtGlobal>

// The diet wizard's height in its two forms: whole feet and inches, or
// centimetres. The client's height is kept in decimal feet.
namespace DietWizardHeight {

// A height in whole feet and whole inches (0 to 11).
struct FeetInches {
  qint64 mFeet = 0;
  qint64 mInches = 0;
};

// Centimetres as whole feet and inches, rounded to the nearest inch (170 cm
// gives 5 ft 7 in; 182.5 cm gives 6 ft 0 in), so they fit the feet and
// inches fields.
FeetInches FromCentimeters(double centimeters);
// Decimal feet as whole feet and inches, rounded to the nearest inch.
FeetInches FromFeet(double feet);
// The exact height in decimal feet: 170 cm gives 5.577.
double FeetFromCentimeters(double centimeters);
// Feet and inches as decimal feet: the whole feet plus inches / 12.
double FeetFromFeetInches(double feet, double inches);
// Feet and inches as whole centimetres, rounded to the nearest: 5 ft 7 in gives 170.
qint64 CentimetersFromFeetInches(double feet, double inches);

}  // namespace DietWizardHeight
