#include <gtest/gtest.h>
#include <limits>

#include "ClientAges.h"
#include "clients/basCalculations.h"

using namespace basCalculations;
using basMain::GenderEnum;

TEST(IdealBodyFat, BandsByAgeAndGender) {
  struct Case {
    GenderEnum gender;
    int age;
    const char* expected;
  };
  const Case cases[] = {
      {GenderEnum::Female, 20, "17.7 to 23.2"},
      {GenderEnum::Female, 21, "18.8 to 24.0"},
      {GenderEnum::Female, 33, "21.2 to 26.7"},
      {GenderEnum::Female, 55, "25.1 to 30.5"},
      {GenderEnum::Female, 56, "26.4 to 31.4"},
      {GenderEnum::Male, 12, "8.5 to 14.4"},
      {GenderEnum::Male, 30, "11.7 to 17.2"},
      {GenderEnum::Male, 31, "13.4 to 19.0"},
      {GenderEnum::Male, 50, "17.8 to 23.2"},
      {GenderEnum::Male, 56, "20.8 to 26.0"},
      {GenderEnum{2}, 30, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gender " << qint64(c.gender) << " age " << c.age);
    EXPECT_EQ(IdealBodyFatPercent(c.gender, BornYearsAgo(c.age)), QString::fromLatin1(c.expected));
  }
}

TEST(FatAndLeanWeight, SplitTheWeight) {
  EXPECT_EQ(FatWeight(180, 20), 36);
  EXPECT_EQ(LeanWeight(180, 20), 144);
  // Without a body-fat figure there is no lean mass either, never the whole
  // weight.
  EXPECT_EQ(FatWeight(180, 0), 0);
  for (const double none : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(LeanWeight(180, none), 0) << none;
  }
  EXPECT_EQ(SkinFoldSum(1, 2, 3, 4, 5, 6, 7, 8, 9), 45);
}

TEST(UnitConversions, LengthsAndWeights) {
  EXPECT_EQ(ConvFeetInchesToCentimeters(5, 9), 175);     // 175.26
  EXPECT_EQ(ConvFeetInchesToCentimeters(5, 10.5), 179);  // 179.07
  EXPECT_EQ(ConvFeetInchesToCentimeters(0, 0.5), 1);     // 1.27, halves and above go up
  EXPECT_EQ(ConvFeetInchesToFloatFeet(5.9, 6), 5.5);
  EXPECT_NEAR(ConvCentimetersToInchesRemaining(175.26), 9, 1e-9);
  EXPECT_EQ(ConvFloatFeetToInches(5.75), 9);
  EXPECT_NEAR(ConvCentimetersToFeet(182.88), 6, 1e-12);
  EXPECT_NEAR(ConvCentimetersToInches(25.4), 10, 1e-12);
  EXPECT_NEAR(ConvFloatFeetToCentimeters(6.0), 182.88, 1e-9);
  EXPECT_NEAR(ConvInchesToCentimeters(10), 25.4, 1e-12);
  EXPECT_NEAR(ConvKgToPounds(100), 220, 1e-9);
  EXPECT_NEAR(ConvPoundsToKg(220), 100, 1e-9);
}
