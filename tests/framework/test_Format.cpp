#include "framework/Format.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {
struct FormatCase {
  double mValue;
  const char* mPattern;
  const char* mC;      // in the C locale
  const char* mComma;  // in a comma-decimal locale (German)
};
}  // namespace

TEST(Format, PatternsInBothLocales) {
  const FormatCase cases[] = {
      {3.75, "-0.00", "3.75", "3,75"},
      {-3.75, "-0.00", "-3.75", "-3,75"},
      {0, "-0.00", "0.00", "0,00"},
      {-0.001, "-0.00", "0.00", "0,00"},  // rounds to zero: no sign
      {12, "0.##", "12", "12"},
      {12.5, "0.##", "12.5", "12,5"},
      {0.333, "0.##", "0.33", "0,33"},
      {2.675, "0.00", "2.68", "2,68"},  // half away from zero as the number reads
      {-2.5, "0", "3", "3"},            // no "-" in the pattern: no sign
      {9.995, "0.00", "10.00", "10,00"},
      {1234567.891, "###,###,###,##0.00", "1,234,567.89", "1.234.567,89"},
      {5, "00", "05", "05"},
      {0.5, "#.##", ".5", ",5"},
      {0.25, "0%", "25%", "25%"},
      {-4, "+0;(0)", "(4)", "(4)"},
      {4, "+0;(0)", "+4", "+4"},
      {0, "0;(0);\\z\\e\\r\\o", "zero", "zero"},
      {7, "#0 kcal", "7 kcal", "7 kcal"},
  };
  for (const auto& c : cases) {
    {
      LocaleScope scope(QLocale::c());
      EXPECT_EQ(Format(c.mValue, QString::fromUtf8(c.mPattern)), QString::fromUtf8(c.mC)) << c.mPattern;
    }
    {
      LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
      EXPECT_EQ(Format(c.mValue, QString::fromUtf8(c.mPattern)), QString::fromUtf8(c.mComma)) << c.mPattern;
    }
  }
}
