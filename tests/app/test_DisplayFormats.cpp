#include "core/basMain_Formats.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using basMain::EnergyTypeEnum;

TEST(DisplayFormatsTest, EnergyHasTwoDecimalsInTheChosenUnit) {
  LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
  const std::tuple<double, EnergyTypeEnum, const char*> cases[] = {
      {100, EnergyTypeEnum::Kcal, "100.00"},
      {100, EnergyTypeEnum::Kilojoules, "418.40"},
      {0, EnergyTypeEnum::Kcal, "0.00"},
      {-12.5, EnergyTypeEnum::Kcal, "-12.50"},
      {12345.678, EnergyTypeEnum::Kcal, "12345.68"},
      {0.004, EnergyTypeEnum::Kcal, "0.00"},
  };
  for (const auto& [kcal, unit, text] : cases) EXPECT_EQ(basMain::FormatEnergy(kcal, unit), text) << kcal;

  LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(basMain::FormatEnergy(2500, EnergyTypeEnum::Kilojoules), "10460,00");
}

TEST(DisplayFormatsTest, MealNamesByCode) {
  const char* names[] = {"Breakfast", "AM Snack", "Lunch", "PM Snack", "Dinner", "Evening Snack"};
  for (qint64 code = 0; code < 6; ++code) EXPECT_EQ(basMain::MealCodeToName(code), names[code]);
  EXPECT_TRUE(basMain::MealCodeToName(6).isEmpty());
  EXPECT_TRUE(basMain::MealCodeToName(-1).isEmpty());
}
