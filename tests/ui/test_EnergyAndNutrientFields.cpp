#include "support/ScriptedPrompter.h"
#include "ui/AppManagerScope.h"
#include "ui/clsEnergyField.h"
#include "ui/clsEnergyLabel.h"
#include "ui/clsNumberField.h"
#include "ui/clsNutrientField.h"

#include <gtest/gtest.h>

namespace {

using basMain::EnergyTypeEnum;
using basMain::UnitTypeEnum;

TEST(EnergyField, KeepsKcalWhileTheTextFollowsTheEnergyUnit) {
  AppManagerScope settings(UnitTypeEnum::Imperial, EnergyTypeEnum::Kcal);
  clsEnergyField field;
  field.Event_Open();
  field.SetValue(250);
  EXPECT_EQ(field.text(), QStringLiteral("250"));

  settings.SetEnergy(EnergyTypeEnum::Kilojoules);
  EXPECT_DOUBLE_EQ(field.Value(), 250) << "read by the unit it was written in";
  field.AdjustUnits();
  EXPECT_EQ(field.text(), QStringLiteral("1046"));
  EXPECT_NEAR(field.Value(), 250, 1e-9);

  settings.SetEnergy(EnergyTypeEnum::Kcal);
  field.AdjustUnits();
  EXPECT_EQ(field.text(), QStringLiteral("250"));
}

TEST(EnergyField, KilojoulesTypedAreStoredAsKcal) {
  for (QLocale::Language language : {QLocale::C, QLocale::German}) {
    LocaleScope locale{QLocale(language)};
    AppManagerScope settings(UnitTypeEnum::Metric, EnergyTypeEnum::Kilojoules);
    clsEnergyField field;
    field.Event_Open();
    field.setText(QStringLiteral("2092"));
    EXPECT_NEAR(field.Value(), 500, 1e-9);
    field.setText(QStringLiteral("41") + QLocale(language).decimalPoint() + QStringLiteral("84"));
    EXPECT_NEAR(field.Value(), 10, 1e-9);
  }
}

TEST(EnergyField, AnEmptyFieldShowsZeroAfterAUnitChange) {
  AppManagerScope settings;
  clsEnergyField field;
  field.Event_Open();
  settings.SetEnergy(EnergyTypeEnum::Kilojoules);
  field.AdjustUnits();
  EXPECT_EQ(field.text(), QStringLiteral("0"));
}

TEST(EnergyLabel, CaptionOfTheEnergyUnit) {
  AppManagerScope settings(UnitTypeEnum::Imperial, EnergyTypeEnum::Kilojoules);
  clsEnergyLabel label;
  label.Event_Open();
  EXPECT_EQ(label.text(), QStringLiteral("kJ:"));
  settings.SetEnergy(EnergyTypeEnum::Kcal);
  label.AdjustUnits();
  EXPECT_EQ(label.text(), QStringLiteral("Calories:"));
}

TEST(NumberFormat, AtMostTwoDecimalsAndNoBareDecimalCharacter) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{5, "5"},     {12, "12"}, {5.5, "5.5"},       {5.256, "5.26"}, {0.333, "0.33"},
                        {0.004, "0"}, {-2, "-2"}, {1234.5, "1234.5"}, {0, "0"}};
  for (const Case& c : cases) EXPECT_EQ(TextField_NoFocus::FormatNumber(c.value), QString(c.text)) << c.value;
  LocaleScope locale{QLocale(QLocale::German)};
  EXPECT_EQ(TextField_NoFocus::FormatNumber(12.5), QStringLiteral("12,5"));
  EXPECT_EQ(TextField_NoFocus::FormatNumber(12), QStringLiteral("12"));

  // The number shown is rounded; while nobody changes it, the field gives
  // back the number it was given, every digit of it.
  clsNumberField field;
  field.SetValue(1234.567);
  EXPECT_EQ(field.text(), QStringLiteral("1234,57"));
  EXPECT_EQ(field.Value(), 1234.567);
  field.setText(QStringLiteral("1234,5"));
  EXPECT_DOUBLE_EQ(field.Value(), 1234.5);
  field.setText(QString());
  EXPECT_TRUE(field.IsBlank());
  EXPECT_EQ(field.Value(), 0);
}

TEST(NutrientField, SwitchesBetweenAmountAndPercentage) {
  clsNutrientField field;
  field.PercentBase = 60;
  field.SetValue(30);
  EXPECT_EQ(field.text(), QStringLiteral("30"));
  field.SetDisplayMode(2);
  EXPECT_EQ(field.text(), QStringLiteral("50"));
  EXPECT_DOUBLE_EQ(field.Value(), 30);
  field.SetValue(15);
  EXPECT_EQ(field.text(), QStringLiteral("25"));
  field.SetDisplayMode(1);
  EXPECT_EQ(field.text(), QStringLiteral("15"));
  EXPECT_DOUBLE_EQ(field.Value(), 15);

  // Unknown modes and the mode in force change nothing.
  field.SetDisplayMode(3);
  field.SetDisplayMode(1);
  EXPECT_EQ(field.DisplayMode(), 1);
  EXPECT_EQ(field.text(), QStringLiteral("15"));

  // A new base does not re-write the text.
  field.PercentBase = 30;
  EXPECT_EQ(field.text(), QStringLiteral("15"));
}

TEST(NutrientField, TextThatIsNotANumberReadsAsZero) {
  clsNutrientField field;
  field.setText(QStringLiteral("lots"));
  EXPECT_EQ(field.Value(), 0);
  field.SetDisplayMode(2);
  EXPECT_EQ(field.text(), QStringLiteral("0"));
  field.setText(QStringLiteral("lots"));
  EXPECT_EQ(field.Value(), 0);
}

TEST(NutrientField, WithoutAReferenceAmountThePercentageIsZero) {
  clsNutrientField field;
  field.PercentBase = 0;
  field.SetValue(12);
  field.SetDisplayMode(2);
  EXPECT_EQ(field.text(), QStringLiteral("0"));
  field.SetValue(40);
  EXPECT_EQ(field.text(), QStringLiteral("0"));
  // The amount is kept whole though no percentage shows it.
  EXPECT_EQ(field.Value(), 40);
  field.SetDisplayMode(1);
  EXPECT_EQ(field.text(), QStringLiteral("40"));
  // An empty field stays empty through a switch.
  field.setText(QString());
  field.SetDisplayMode(2);
  EXPECT_TRUE(field.IsBlank());
}

}  // namespace
