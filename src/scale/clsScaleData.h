#pragma once

#include "framework/NullableDate.h"

#include <QtGlobal>

// One scale request and its reading: the caller fills gender, birth date
// and height, the scale window sets the body type before it sends, and each
// reading overwrites weight, body fat and TBW of this same record. Gender,
// height and body type stay as sent: a reading must repeat them. Gender is
// the scale's code: 1 male, 2 female.
class clsScaleData {
public:
  qint64 Gender = 0;
  qint64 BodyType = 0;
  NullableDate BirthDate;
  qint64 HeightFeet = 0;
  qint64 HeightInches = 0;
  double Weight = 0;  // pounds
  double FatPct = 0;
  double TBW = 0;  // total body water, a mass in pounds
  // The weight already known for the person, in pounds, that a reading is
  // held against (0 for none), and whether it is the one the caller's
  // window shows (typed, or an earlier reading) rather than the client's
  // stored one.
  double KnownWeight = 0;
  bool KnownWeightShown = false;

  // Whole inches; 0 or less gives 0 feet 0 inches.
  void HeightAsInches(qint64 inches);
  qint64 HeightAsInches() const { return HeightFeet * 12 + HeightInches; }
  double HeightAsCentimeters() const { return double(HeightAsInches()) * 2.54; }
};
