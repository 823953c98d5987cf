#include "reports/FitnessNorms.h"
#include "reports/clsReports.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

struct Case {
  const char* test;
  qint64 gender;
  qint64 age;
  double value;
  qint64 category;
  double width;
};

void ExpectRatings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const FitnessNorms::Rating rating = FitnessNorms::Rate(QString::fromLatin1(c.test), c.gender, c.age, c.value);
    EXPECT_EQ(rating.Category, c.category)
        << c.test << " gender " << c.gender << " age " << c.age << " value " << c.value;
    EXPECT_NEAR(rating.Width, c.width, 1e-9) << c.test << " value " << c.value;
    EXPECT_TRUE(std::isfinite(rating.Width));
    EXPECT_EQ(rating.Labels.size(), 5) << c.test;
  }
}

}  // namespace

TEST(FitnessNorms, StepTestRangesAreInclusiveAndAValueBetweenTwoRangesFindsNoCategory) {
  ExpectRatings({
      {"StepTest", 1, 25, 84, 5, 4.5},
      {"StepTest", 1, 25, 85, 4, 4.0},
      {"StepTest", 1, 25, 100, 4, 3 + 8.0 / 23},
      {"StepTest", 1, 25, 108, 4, 3.0},
      // Between "108 - 85" and "117 - 109": no category, and no division
      // by an empty range either.
      {"StepTest", 1, 25, 108.5, 0, 0},
      {"StepTest", 1, 25, 109, 3, 3.0},
      {"StepTest", 1, 25, 117, 3, 2.0},
      {"StepTest", 1, 25, 117.5, 0, 0},
      {"StepTest", 1, 25, 118, 2, 2.0},
      {"StepTest", 1, 25, 126, 2, 1.0},
      {"StepTest", 1, 25, 127, 1, 0.5},
      {"StepTest", 0, 66, 87, 5, 4.5},
      {"StepTest", 0, 66, 120, 2, 1.0},
  });
  EXPECT_EQ(FitnessNorms::Rate("StepTest", 0, 40, 90).Labels,
            QStringList({"< 83", "103 - 83", "112 - 104", "119 - 113", "> 119"}));
  EXPECT_EQ(FitnessNorms::Rate("StepTest", 1, 25, 108.5).Labels,
            QStringList({"< 85", "108 - 85", "117 - 109", "126 - 118", "> 126"}));
}

TEST(FitnessNorms, EveryTestChoosesItsAgeBandByItsOwnEdges) {
  struct Band {
    const char* test;
    qint64 gender;
    qint64 age;
    const char* best;  // the band's category-5 label
  };
  const std::vector<Band> bands = {
      {"StepTest", 1, -1, "< 85"},           {"StepTest", 1, 25, "< 85"},
      {"StepTest", 1, 26, "< 88"},           {"StepTest", 1, 35, "< 88"},
      {"StepTest", 1, 36, "< 90"},           {"StepTest", 1, 65, "< 95"},
      {"StepTest", 1, 66, "< 90"},           {"StepTest", 1, 120, "< 90"},
      {"FitTest", 1, 29, ">= 47"},           {"FitTest", 1, 30, ">= 45"},
      {"FitTest", 0, 59, ">= 47"},           {"FitTest", 0, 60, ">= 44"},
      {"FlexibilityReach", 1, 19, "> 24.2"}, {"FlexibilityReach", 1, 20, "> 24.4"},
      {"FlexibilityReach", 0, 60, "> 19.9"}, {"SitUpsPerMinute", 1, 34, "> 49"},
      {"SitUpsPerMinute", 1, 35, "> 39"},    {"SitUpsPerMinute", 1, 44, "> 39"},
      {"SitUpsPerMinute", 1, 45, "> 29"},    {"PushUpsPerMinute", 0, 19, "> 39"},
      {"PushUpsPerMinute", 0, 20, "> 36"},   {"PushUpsPerMinute", 0, 60, "> 18"},
      {"BodyFatPct", 1, 28, "< 10.9"},       {"BodyFatPct", 1, 29, "< 13.5"},
      {"BodyFatPct", 0, 59, "< 13.0"},       {"BodyFatPct", 0, 60, "< 13.2"},
  };
  for (const Band& b : bands) {
    EXPECT_EQ(FitnessNorms::Rate(b.test, b.gender, b.age, 1).Labels.value(0), b.best)
        << b.test << " gender " << b.gender << " age " << b.age;
  }
}

TEST(FitnessNorms, BikeTestCategoriesReachUpToTheNextLowerBound) {
  ExpectRatings({
      // "37 - 47" and ">= 47" share 47, which rates 5.
      {"FitTest", 1, 29, 47, 5, 4.5},
      {"FitTest", 1, 29, 46, 4, 3.9},
      {"FitTest", 1, 29, 37, 4, 3.0},
      {"FitTest", 1, 29, 36.5, 3, 2 + 8.5 / 9},
      {"FitTest", 1, 29, 28, 3, 2.0},
      {"FitTest", 1, 29, 22, 2, 1.0},
      {"FitTest", 1, 29, 21.9, 1, 0.5},
      {"FitTest", 0, 45, 39, 4, 3.0},
  });
}

TEST(FitnessNorms, SitAndReachComparesTheLabelsNumbersAndPlacesByWholeInches) {
  ExpectRatings({
      {"FlexibilityReach", 1, 19, 24.3, 5, 4.5},
      // 24.2 rates 4 and stands past its category's upper end.
      {"FlexibilityReach", 1, 19, 24.2, 4, 3 + 2.2 / 2},
      {"FlexibilityReach", 1, 19, 22.5, 4, 3.25},
      {"FlexibilityReach", 1, 19, 22.45, 3, 2 + 2.45 / 2},
      {"FlexibilityReach", 1, 19, 18.6, 2, 1 + 0.6 / 2},
      {"FlexibilityReach", 1, 19, 18.5, 1, 0.5},
      // Women of 60 or more: "15.6 - 18.9" places up to 19, not 18.
      {"FlexibilityReach", 1, 60, 18, 3, 2 + 3.0 / 4},
  });
}

TEST(FitnessNorms, SitUpsNameEveryWholeNumberOnceAndPlaceUpToTheNextBound) {
  ExpectRatings({
      {"SitUpsPerMinute", 1, 30, 50, 5, 4.5},
      {"SitUpsPerMinute", 1, 30, 49.5, 5, 4.5},
      {"SitUpsPerMinute", 1, 30, 49, 4, 4.0},
      {"SitUpsPerMinute", 1, 30, 40, 4, 3.0},
      {"SitUpsPerMinute", 1, 30, 39.5, 3, 2 + 14.5 / 15},
      {"SitUpsPerMinute", 1, 30, 25, 3, 2.0},
      {"SitUpsPerMinute", 1, 30, 11, 2, 1.0},
      {"SitUpsPerMinute", 1, 30, 10, 1, 0.5},
  });
  // Men of 35 to 44 share the norms of women under 35.
  for (double value : {5.0, 11.0, 30.0, 45.0, 60.0}) {
    const FitnessNorms::Rating men = FitnessNorms::Rate("SitUpsPerMinute", 0, 40, value);
    const FitnessNorms::Rating women = FitnessNorms::Rate("SitUpsPerMinute", 1, 30, value);
    EXPECT_EQ(men.Labels, women.Labels);
    EXPECT_EQ(men.Category, women.Category) << value;
    EXPECT_EQ(men.Width, women.Width) << value;
  }
}

TEST(FitnessNorms, PushUpsRateTheNumberNoLabelNamesAtTheTopOfCategoryFour) {
  ExpectRatings({
      {"PushUpsPerMinute", 1, 19, 34, 5, 4.5},
      {"PushUpsPerMinute", 1, 19, 33, 4, 4.0},
      {"PushUpsPerMinute", 1, 19, 25, 4, 3.0},
      {"PushUpsPerMinute", 1, 19, 24.5, 3, 2 + 6.5 / 7},
      {"PushUpsPerMinute", 1, 19, 12, 2, 1.0},
      {"PushUpsPerMinute", 1, 19, 11, 1, 0.5},
      {"PushUpsPerMinute", 0, 65, 18, 4, 4.0},
  });
}

TEST(FitnessNorms, BodyFatRatesLowerBetterAgainstTheLargerNumberOfEachRange) {
  ExpectRatings({
      {"BodyFatPct", 0, 30, 15, 4, 3.25},
      {"BodyFatPct", 1, 25, 10.8, 5, 4.5},
      {"BodyFatPct", 1, 25, 10.9, 4, 4.0 - 0.09},
      // Above a range's larger number, it falls below its category's end.
      {"BodyFatPct", 1, 25, 20.5, 4, 2.95},
      {"BodyFatPct", 1, 25, 20.55, 3, 2 + (23 - 20.55) / 3},
      {"BodyFatPct", 1, 25, 27.6, 2, 1 + (27 - 27.6) / 4},
      {"BodyFatPct", 1, 25, 27.7, 1, 0.5},
      // Men of 60 or more: "24.9 - 22.0" places from 21 to 24.
      {"BodyFatPct", 0, 70, 24.9, 3, 2 + (24 - 24.9) / 3},
  });
  const FitnessNorms::Rating rating = FitnessNorms::Rate("BodyFatPct", 0, 70, 24.9);
  EXPECT_EQ(rating.Low, 21);
  EXPECT_EQ(rating.High, 24);
}

TEST(FitnessNorms, AnUnknownTestOrGenderFindsNoRowAndTheCallersLabelsAreReplaced) {
  for (const auto& [test, gender] : std::vector<std::pair<QString, qint64>>{
           {"StepTest", 2}, {"BodyFatPct", -1}, {"Treadmill", 1}, {"steptest", 1}}) {
    QStringList labels = {"left", "from", "before"};
    EXPECT_EQ(clsReports::CalculateComparisonWidth(test, gender, 30, 20, labels), 0) << test.toStdString();
    EXPECT_TRUE(labels.isEmpty()) << test.toStdString();
  }
  QStringList labels = {"old"};
  EXPECT_EQ(clsReports::CalculateComparisonWidth("PushUpsPerMinute", 1, 19, 34, labels), 4.5);
  EXPECT_EQ(labels, QStringList({"> 33", "25 - 32", "18 - 24", "12 - 17", "< 12"}));
}

namespace {

// One norm row as published: the test, the gender, the youngest and oldest
// age of its band, and its five labels, the best category first.
struct NormRow {
  const char* test;
  qint64 gender;
  qint64 youngest;
  qint64 oldest;
  QStringList labels;
};

// Every row of the six tables.
const std::vector<NormRow>& NormRows() {
  static const std::vector<NormRow> rows = {
      {"StepTest", 1, 0, 25, {"< 85", "108 - 85", "117 - 109", "126 - 118", "> 126"}},
      {"StepTest", 0, 0, 25, {"< 79", "99 - 79", "105 - 100", "116 - 106", "> 116"}},
      {"StepTest", 1, 26, 35, {"< 88", "111 - 88", "119 - 112", "126 - 120", "> 126"}},
      {"StepTest", 0, 26, 35, {"< 81", "99 - 81", "107 - 100", "117 - 108", "> 117"}},
      {"StepTest", 1, 36, 45, {"< 90", "110 - 90", "118 - 111", "128 - 119", "> 128"}},
      {"StepTest", 0, 36, 45, {"< 83", "103 - 83", "112 - 104", "119 - 113", "> 119"}},
      {"StepTest", 1, 46, 55, {"< 94", "115 - 94", "120 - 116", "126 - 121", "> 126"}},
      {"StepTest", 0, 46, 55, {"< 87", "105 - 87", "116 - 106", "122 - 117", "> 122"}},
      {"StepTest", 1, 56, 65, {"< 95", "112 - 95", "118 - 113", "128 - 119", "> 128"}},
      {"StepTest", 0, 56, 65, {"< 86", "103 - 86", "112 - 104", "120 - 113", "> 120"}},
      {"StepTest", 1, 66, 120, {"< 90", "115 - 90", "122 - 116", "128 - 123", "> 128"}},
      {"StepTest", 0, 66, 120, {"< 88", "103 - 88", "113 - 104", "120 - 114", "> 120"}},
      {"FitTest", 1, 0, 29, {">= 47", "37 - 47", "28 - 36", "22 - 27", "< 22"}},
      {"FitTest", 0, 0, 29, {">= 55", "44 - 54", "34 - 43", "29 - 33", "< 29"}},
      {"FitTest", 1, 30, 39, {">= 45", "34 - 44", "24 - 33", "19 - 23", "< 19"}},
      {"FitTest", 0, 30, 39, {">= 52", "41 - 51", "31 - 40", "25 - 30", "< 25"}},
      {"FitTest", 1, 40, 49, {">= 43", "32 - 42", "22 - 31", "17 - 21", "< 17"}},
      {"FitTest", 0, 40, 49, {">= 50", "39 - 49", "29 - 38", "22 - 28", "< 22"}},
      {"FitTest", 1, 50, 59, {">= 41", "30 - 40", "20 - 29", "14 - 19", "< 14"}},
      {"FitTest", 0, 50, 59, {">= 47", "36 - 46", "26 - 35", "20 - 25", "< 20"}},
      {"FitTest", 1, 60, 120, {">= 39", "28 - 38", "18 - 27", "12 - 17", "< 12"}},
      {"FitTest", 0, 60, 120, {">= 44", "33 - 43", "23 - 32", "18 - 22", "< 18"}},
      {"FlexibilityReach", 1, 0, 19, {"> 24.2", "22.5 - 24.2", "20.6 - 22.4", "18.6 - 20.5", "< 18.6"}},
      {"FlexibilityReach", 0, 0, 19, {"> 23.3", "21.7 - 23.3", "16.6 - 21.6", "13.3 - 16.5", "< 13.3"}},
      {"FlexibilityReach", 1, 20, 29, {"> 24.4", "22.5 - 24.4", "19.4 - 22.4", "17.1 - 19.3", "< 17.1"}},
      {"FlexibilityReach", 0, 20, 29, {"> 22.9", "20.5 - 22.9", "16.6 - 20.4", "14.5 - 16.5", "< 14.5"}},
      {"FlexibilityReach", 1, 30, 39, {"> 23.9", "21.5 - 23.9", "18.4 - 21.4", "16.6 - 18.3", "< 16.6"}},
      {"FlexibilityReach", 0, 30, 39, {"> 21.9", "19.5 - 21.9", "15.6 - 19.4", "13.1 - 15.5", "< 13.1"}},
      {"FlexibilityReach", 1, 40, 49, {"> 22.7", "20.5 - 22.7", "17.4 - 20.4", "15.1 - 17.3", "< 15.1"}},
      {"FlexibilityReach", 0, 40, 49, {"> 21.2", "18.5 - 21.2", "14.4 - 18.4", "12.1 - 14.3", "< 12.1"}},
      {"FlexibilityReach", 1, 50, 59, {"> 22.9", "20.3 - 22.9", "16.9 - 20.2", "14.9 - 16.8", "< 14.9"}},
      {"FlexibilityReach", 0, 50, 59, {"> 20.4", "17.5 - 20.4", "13.4 - 17.4", "10.6 - 13.3", "< 10.6"}},
      {"FlexibilityReach", 1, 60, 120, {"> 22.9", "19.0 - 22.9", "15.6 - 18.9", "13.1 - 15.5", "< 13.1"}},
      {"FlexibilityReach", 0, 60, 120, {"> 19.9", "17.3 - 19.9", "12.6 - 17.2", "10.1 - 12.5", "< 10.1"}},
      {"SitUpsPerMinute", 1, 0, 34, {"> 49", "40 - 49", "25 - 39", "11 - 24", "< 11"}},
      {"SitUpsPerMinute", 0, 0, 34, {"> 59", "45 - 59", "30 - 44", "16 - 29", "< 16"}},
      {"SitUpsPerMinute", 1, 35, 44, {"> 39", "30 - 39", "15 - 29", "7 - 14", "< 7"}},
      {"SitUpsPerMinute", 0, 35, 44, {"> 49", "40 - 49", "25 - 39", "11 - 24", "< 11"}},
      {"SitUpsPerMinute", 1, 45, 120, {"> 29", "15 - 29", "10 - 14", "5 - 9", "< 5"}},
      {"SitUpsPerMinute", 0, 45, 120, {"> 39", "25 - 39", "15 - 24", "6 - 14", "< 6"}},
      {"PushUpsPerMinute", 1, 0, 19, {"> 33", "25 - 32", "18 - 24", "12 - 17", "< 12"}},
      {"PushUpsPerMinute", 0, 0, 19, {"> 39", "29 - 38", "23 - 28", "18 - 22", "< 18"}},
      {"PushUpsPerMinute", 1, 20, 29, {"> 30", "21 - 29", "15 - 20", "10 - 14", "< 10"}},
      {"PushUpsPerMinute", 0, 20, 29, {"> 36", "29 - 35", "22 - 28", "17 - 21", "< 17"}},
      {"PushUpsPerMinute", 1, 30, 39, {"> 27", "20 - 26", "13 - 19", "8 - 12", "< 8"}},
      {"PushUpsPerMinute", 0, 30, 39, {"> 30", "22 - 29", "17 - 21", "12 - 16", "< 12"}},
      {"PushUpsPerMinute", 1, 40, 49, {"> 24", "15 - 23", "11 - 14", "5 - 10", "< 5"}},
      {"PushUpsPerMinute", 0, 40, 49, {"> 22", "17 - 21", "13 - 16", "10 - 12", "< 10"}},
      {"PushUpsPerMinute", 1, 50, 59, {"> 21", "11 - 20", "7 - 10", "2 - 6", "< 2"}},
      {"PushUpsPerMinute", 0, 50, 59, {"> 21", "13 - 20", "10 - 12", "7 - 9", "< 7"}},
      {"PushUpsPerMinute", 1, 60, 120, {"> 17", "12 - 16", "5 - 11", "1 - 4", "< 1"}},
      {"PushUpsPerMinute", 0, 60, 120, {"> 18", "11 - 17", "8 - 10", "5 - 7", "< 5"}},
      {"BodyFatPct", 1, 0, 28, {"< 10.9", "20.5 - 10.9", "23.6 - 20.6", "27.6 - 23.7", "> 27.6"}},
      {"BodyFatPct", 0, 0, 28, {"< 5.3", "14.0 - 5.3", "17.3 - 14.1", "22.3 - 17.4", "> 22.3"}},
      {"BodyFatPct", 1, 29, 39, {"< 13.5", "21.5 - 13.5", "24.8 - 21.6", "29.2 - 24.9", "> 29.2"}},
      {"BodyFatPct", 0, 29, 39, {"< 9.2", "17.4 - 9.2", "20.4 - 17.5", "24.1 - 20.5", "> 24.1"}},
      {"BodyFatPct", 1, 40, 49, {"< 16.2", "24.8 - 16.2", "28.0 - 24.9", "32.0 - 28.1", "> 32.0"}},
      {"BodyFatPct", 0, 40, 49, {"< 11.5", "19.5 - 11.5", "22.4 - 19.6", "26.0 - 22.5", "> 26.0"}},
      {"BodyFatPct", 1, 50, 59, {"< 18.9", "28.4 - 18.9", "31.5 - 28.5", "35.5 - 31.6", "> 35.5"}},
      {"BodyFatPct", 0, 50, 59, {"< 13.0", "21.2 - 13.0", "24.0 - 21.3", "27.4 - 24.1", "> 27.4"}},
      {"BodyFatPct", 1, 60, 120, {"< 16.9", "29.2 - 16.9", "32.4 - 29.3", "36.5 - 32.5", "> 36.5"}},
      {"BodyFatPct", 0, 60, 120, {"< 13.2", "21.9 - 13.2", "24.9 - 22.0", "28.4 - 25.0", "> 28.4"}},
  };
  return rows;
}

// The numbers a label names, in the order it names them.
QList<double> Numbers(const QString& label) {
  QList<double> numbers;
  for (const QString& part : label.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    bool ok = false;
    const double number = part.toDouble(&ok);
    if (ok) numbers << number;
  }
  return numbers;
}

}  // namespace

// Each row, at both ends of its age band: its labels, and the category of
// each number its labels name, read by the rules of its test (the rating's
// own tables are typed separately, so a mistyped number shows here).
TEST(FitnessNorms, EveryNormRowHasItsLabelsAndRatesTheNumbersItNames) {
  for (const NormRow& r : NormRows()) {
    const QString test = QString::fromLatin1(r.test);
    const std::string where = std::string(r.test) + " gender " + std::to_string(r.gender) + " age " +
                              std::to_string(r.youngest) + "-" + std::to_string(r.oldest);
    const auto category = [&](double value) { return FitnessNorms::Rate(test, r.gender, r.youngest, value).Category; };
    for (qint64 age : {r.youngest, r.oldest}) {
      EXPECT_EQ(FitnessNorms::Rate(test, r.gender, age, 1).Labels, r.labels) << where << " at " << age;
    }
    const bool lowerIsBetter = test == u"StepTest" || test == u"BodyFatPct";
    const double step = test == u"FlexibilityReach" || test == u"BodyFatPct" ? 0.05 : 1;
    const double better = lowerIsBetter ? -step : step;
    // Categories 4 to 2: the number each test compares is in its range.
    for (int k = 4; k >= 2; --k) {
      const QList<double> range = Numbers(r.labels[5 - k]);
      ASSERT_EQ(range.size(), 2) << where;
      EXPECT_EQ(category(range[0]), k) << where << " value " << range[0];
      if (test == u"StepTest") EXPECT_EQ(category(range[1]), k) << where << " value " << range[1];
    }
    // The best label's number: itself for ">=", the top of category 4
    // otherwise; a step past it rates 5.
    const double best = Numbers(r.labels[0]).value(0);
    EXPECT_EQ(category(best), r.labels[0].startsWith(QStringLiteral(">=")) ? 5 : 4) << where;
    EXPECT_EQ(category(best + better), 5) << where;
    // The worst label's number is still category 2; a step past it is 1.
    const double worst = Numbers(r.labels[4]).value(0);
    EXPECT_EQ(category(worst), 2) << where;
    EXPECT_EQ(category(worst - better), 1) << where;
  }
}
