#include "body/BodyCompositionPage.h"
#include "data/clsBodyComposition.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using basMain::GenderEnum;
using basMain::SiteMethodEnum;
using basMain::UnitTypeEnum;
using namespace BodyCompositionPage;

TEST(BodyCompositionPageTest, StoredValuesShowInTheirFieldsForms) {
  const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
  struct Case {
    Site mSite;
    double mValue;
    const char* mImperial;
    const char* mMetric;
  };
  const Case cases[] = {
      {Site::Weight, 165.5, "165.50", "75.23"}, {Site::Weight, 88, "088.00", "40.00"},
      {Site::Weight, 15, "015.00", "06.82"},    {Site::BodyFat, 7.5, "07.50", "07.50"},
      {Site::Tricep, 12.5, "12.5", "12.5"},     {Site::MedialCalf, 8, "8", "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SiteName(c.mSite).toStdString() + " " + std::to_string(c.mValue));
    EXPECT_EQ(FieldText(c.mSite, c.mValue, UnitTypeEnum::Imperial), c.mImperial);
    EXPECT_EQ(FieldText(c.mSite, c.mValue, UnitTypeEnum::Metric), c.mMetric);
  }
  const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FieldText(Site::Weight, 165.5, UnitTypeEnum::Metric), "75,23");
  EXPECT_DOUBLE_EQ(WeightPounds("80,5", UnitTypeEnum::Imperial), 80.5);
}

TEST(BodyCompositionPageTest, TypedWeightsBecomePoundsByTwoPointTwo) {
  EXPECT_DOUBLE_EQ(WeightPounds("80", UnitTypeEnum::Imperial), 80);
  EXPECT_DOUBLE_EQ(WeightPounds("80", UnitTypeEnum::Metric), 176);
  EXPECT_DOUBLE_EQ(WeightPounds("80", UnitTypeEnum(2)), 0);
  EXPECT_DOUBLE_EQ(WeightPounds("", UnitTypeEnum::Imperial), 0);
}

TEST(BodyCompositionPageTest, PagesAndSitesByMethodAndGender) {
  const GenderEnum other = GenderEnum(2);
  EXPECT_EQ(PageOf(SiteMethodEnum::ThreeSites, GenderEnum::Male), kThreeSiteMalePage);
  EXPECT_EQ(PageOf(SiteMethodEnum::ThreeSites, GenderEnum::Female), kThreeSiteFemalePage);
  EXPECT_EQ(PageOf(SiteMethodEnum::ThreeSites, other), kThreeSiteFemalePage);
  EXPECT_EQ(PageOf(SiteMethodEnum::NineSites, GenderEnum::Male), kNineSitePage);
  EXPECT_EQ(PageOf(SiteMethodEnum::PercentEntered, GenderEnum::Male), kBodyFatPage);
  EXPECT_EQ(PageOf(SiteMethodEnum(6), GenderEnum::Male), -1);

  EXPECT_EQ(SitesOf(SiteMethodEnum::ThreeSites, GenderEnum::Male),
            QList<Site>({Site::Weight, Site::Chest, Site::Abdomen, Site::Thigh}));
  EXPECT_EQ(SitesOf(SiteMethodEnum::ThreeSites, GenderEnum::Female),
            QList<Site>({Site::Weight, Site::Tricep, Site::Supraillium, Site::Thigh}));
  EXPECT_TRUE(SitesOf(SiteMethodEnum::ThreeSites, other).isEmpty());

  EXPECT_EQ(FieldName(kNineSitePage, Site::MedialCalf), "cnNineSite_MedialCalf");
  EXPECT_EQ(SiteNameOfField("cnNineSite_MedialCalf"), "MedialCalf");
  EXPECT_EQ(SiteNameOfField("cnA_B_C"), "B");
  EXPECT_EQ(SiteNameOfField("lblTitle"), "");
}

TEST(BodyCompositionPageTest, FieldRulesByKindInTheUnitTyped) {
  struct Case {
    const char* mField;
    UnitTypeEnum mUnit;
    double mMin, mMax;
    const char* mRange;
    const char* mValue;
  };
  // Both messages name the range and its unit: the value message answers an
  // empty or negative entry, which must learn what to enter as well. A
  // weight takes the range of the unit it is typed in; skinfolds and the
  // percentage are the same in both.
  const char* measurement = "Please enter a valid measurement in the selected field, a number between 3 and 60 mm.";
  const Case cases[] = {
      {"cnFiveSite_Weight", UnitTypeEnum::Imperial, 1, 990,
       "Invalid Weight. Please enter a number between 1 and 990 lb.",
       "Please enter a valid Weight, a number between 1 and 990 lb."},
      {"cnWeightOnly_Weight", UnitTypeEnum::Metric, 1, 450,
       "Invalid Weight. Please enter a number between 1 and 450 kg.",
       "Please enter a valid Weight, a number between 1 and 450 kg."},
      {"cnNineSite_Kidney", UnitTypeEnum::Metric, 3, 60,
       "Invalid measurement. Please enter a number between 3 and 60 mm in the selected field.", measurement},
      {"cnThreeSiteFemale_Supraillium", UnitTypeEnum::Imperial, 3, 60,
       "Invalid measurement. Please enter a number between 3 and 60 mm in the selected field.", measurement},
      {"cnOneSite_Supraillium", UnitTypeEnum::Imperial, 1, 60,
       "Invalid measurement. Please enter a number between 1 and 60 mm in the selected field.",
       "Please enter a valid measurement in the selected field, a number between 1 and 60 mm."},
      // The body-fat range of the wizard, the scale and every report.
      {"cnBodyFat_BodyFat", UnitTypeEnum::Metric, 2, 75,
       "Invalid Body Fat Percentage. Please enter a number between 2 and 75 %.",
       "Please enter a valid Body Fat percentage, a number between 2 and 75 %."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mField);
    const FieldRule rule = RuleOf(c.mField, c.mUnit);
    EXPECT_EQ(rule.MinValue, c.mMin);
    EXPECT_EQ(rule.MaxValue, c.mMax);
    EXPECT_EQ(rule.RangeErrorMessage, c.mRange);
    EXPECT_EQ(rule.ValueErrorMessage, c.mValue);
  }
}

TEST(BodyCompositionPageTest, SavesAreRefusedWithoutUnitsOrAThreeSiteGender) {
  const GenderEnum other = GenderEnum(2);
  EXPECT_EQ(SaveRefusal(SiteMethodEnum::ThreeSites, GenderEnum::Female, UnitTypeEnum::Metric), "");
  EXPECT_EQ(SaveRefusal(SiteMethodEnum::NineSites, other, UnitTypeEnum::Imperial), "");
  EXPECT_TRUE(SaveRefusal(SiteMethodEnum::ThreeSites, other, UnitTypeEnum::Imperial).contains("gender"));
  EXPECT_TRUE(SaveRefusal(SiteMethodEnum::WeightOnly, GenderEnum::Male, UnitTypeEnum(2)).contains("units"));
}

TEST(BodyCompositionPageTest, TheEntryStoredKeepsWhatThePageDoesNotMeasure) {
  clsBodyComposition stored;
  stored.BodyCompositionID = 7;
  stored.SiteMethod = SiteMethodEnum::NineSites;
  stored.Weight = 180;
  stored.Kidney = 12;
  stored.Chest = 9;
  stored.BodyFatPct = 14;

  clsBodyComposition weighed;
  weighed.SiteMethod = SiteMethodEnum::WeightOnly;
  weighed.Weight = 175;
  const QList<Site> weightOnly = SitesOf(SiteMethodEnum::WeightOnly, GenderEnum::Male);
  // Weighing alone keeps the stored measurement and its percentage.
  const clsBodyComposition edited = EntryToStore(&stored, weighed, weightOnly, true, 0);
  EXPECT_EQ(edited.BodyCompositionID, 7);
  EXPECT_EQ(edited.SiteMethod, SiteMethodEnum::WeightOnly);
  EXPECT_EQ(edited.Weight, 175);
  EXPECT_EQ(edited.Kidney, 12);
  EXPECT_EQ(edited.BodyFatPct, 14);
  const clsBodyComposition added = EntryToStore(nullptr, weighed, weightOnly, true, 0);
  EXPECT_EQ(added.Kidney, 0);
  EXPECT_EQ(added.BodyFatPct, 0);

  // The skinfold methods store the percentage they give, new or edited.
  clsBodyComposition measured;
  measured.SiteMethod = SiteMethodEnum::OneSite;
  measured.Weight = 150;
  measured.Supraillium = 10;
  const QList<Site> oneSite = SitesOf(SiteMethodEnum::OneSite, GenderEnum::Male);
  EXPECT_EQ(EntryToStore(nullptr, measured, oneSite, false, 13.1348).BodyFatPct, 13.1348);
  const clsBodyComposition remeasured = EntryToStore(&stored, measured, oneSite, false, 13.1348);
  EXPECT_EQ(remeasured.BodyFatPct, 13.1348);
  EXPECT_EQ(remeasured.Chest, 9);
  EXPECT_EQ(EntryToStore(&stored, measured, oneSite, true, -2).BodyFatPct, 0);

  // The entered percentage is what was typed.
  clsBodyComposition entered;
  entered.SiteMethod = SiteMethodEnum::PercentEntered;
  entered.Weight = 176;
  entered.BodyFatPct = 20;
  EXPECT_EQ(
      EntryToStore(&stored, entered, SitesOf(SiteMethodEnum::PercentEntered, GenderEnum::Male), false, 20).BodyFatPct,
      20);
}
