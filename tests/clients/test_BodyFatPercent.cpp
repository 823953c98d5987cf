#include <gtest/gtest.h>

#include <cmath>

#include "clients/basCalculations.h"
#include "data/clsDatabase.h"
#include "support/SeedData.h"
#include "support/TempDatabase.h"

using namespace basCalculations;
using basMain::GenderEnum;
using basMain::SiteMethodEnum;

namespace {

NullableDate Day(int y, int m, int d) { return QDate(y, m, d); }

// The published three-site equations with the Siri conversion, rounded as
// the seed rows are.
double JacksonPollockSiri(GenderEnum gender, double sum, double age) {
  const double density = gender == GenderEnum::Male
                             ? 1.10938 - 0.0008267 * sum + 0.0000016 * sum * sum - 0.0002574 * age
                             : 1.0994921 - 0.0009929 * sum + 0.0000023 * sum * sum - 0.0001392 * age;
  return std::round((495 / density - 450) * 10) / 10;
}

class SkinfoldTables : public ::testing::Test {
protected:
  void SetUp() override { ApplySeedFile(db.Connection(), "skinfold_body_fat.sql"); }
  TempDatabase db;
};

}  // namespace

TEST_F(SkinfoldTables, BoundsOfARowAreInclusive) {
  clsDatabase& d = db.Db();
  // The row of sums 50 to 52 and ages 28 to 32 holds the equations at 51 mm and 30 years.
  const double men = JacksonPollockSiri(GenderEnum::Male, 51, 30);
  const double women = JacksonPollockSiri(GenderEnum::Female, 51, 30);
  EXPECT_NE(men, women);
  for (qint32 sum : {50, 51, 52}) {
    for (qint32 age : {28, 32}) {
      SCOPED_TRACE(testing::Message() << "sum " << sum << " age " << age);
      EXPECT_DOUBLE_EQ(d.BodyFatMale3Site(sum, age), men);
      EXPECT_DOUBLE_EQ(d.BodyFatFemale3Site(sum, age), women);
    }
  }
  // One step outside the row is the next row.
  EXPECT_DOUBLE_EQ(d.BodyFatMale3Site(53, 28), JacksonPollockSiri(GenderEnum::Male, 54, 30));
  EXPECT_DOUBLE_EQ(d.BodyFatMale3Site(52, 33), JacksonPollockSiri(GenderEnum::Male, 51, 35));
  // The open age bands at either end.
  EXPECT_DOUBLE_EQ(d.BodyFatFemale3Site(60, 10), JacksonPollockSiri(GenderEnum::Female, 60, 20));
  EXPECT_DOUBLE_EQ(d.BodyFatFemale3Site(60, 85), JacksonPollockSiri(GenderEnum::Female, 60, 60));
  // Sums no row covers.
  EXPECT_EQ(d.BodyFatMale3Site(200, 30), 0);
  EXPECT_EQ(d.BodyFatFemale3Site(7, 30), 0);
  EXPECT_EQ(d.BodyFatMale3Site(60, 9), 0);
}

TEST_F(SkinfoldTables, EveryRowFollowsTheEquations) {
  for (const auto& [table, column, gender] :
       {std::tuple{"MBodyFat", "MBodyfat", GenderEnum::Male}, std::tuple{"FBodyFat", "FBodyfat", GenderEnum::Female}}) {
    const RecordSetRef rows = db.Connection().SQLSelect(QStringLiteral("SELECT * FROM %1").arg(table));
    ASSERT_TRUE(rows);
    qint64 count = 0;
    for (; !rows->Eof(); rows->MoveNext(), ++count) {
      const qint64 ageStart = rows->Field("AgeStart").IntegerValue();
      const qint64 ageEnd = rows->Field("AgeEnd").IntegerValue();
      const double age = ageStart == 10 ? 20 : ageEnd == 120 ? 60 : (ageStart + ageEnd) / 2.0;
      const double sum = (rows->Field("SFStart").IntegerValue() + rows->Field("SFEnd").IntegerValue()) / 2.0;
      ASSERT_DOUBLE_EQ(rows->Field(column).DoubleValue(), JacksonPollockSiri(gender, sum, age))
          << table << " sum " << sum << " age " << age;
    }
    EXPECT_EQ(count, 64 * 9) << table;
  }
}

TEST_F(SkinfoldTables, ThreeSiteMethodLooksUpFromAgeTen) {
  clsDatabase& d = db.Db();
  const NullableDate measured = Day(2024, 6, 1);
  const auto threeSite = [&](GenderEnum gender, const NullableDate& born, double sum) {
    return BodyFatPercent(d, SiteMethodEnum::ThreeSites, gender, 0, born, measured, 0, 0, sum);
  };
  EXPECT_EQ(threeSite(GenderEnum::Male, Day(2014, 6, 2), 60), 0);  // 9 years old
  EXPECT_DOUBLE_EQ(threeSite(GenderEnum::Male, Day(2014, 6, 1), 60), d.BodyFatMale3Site(60, 10));
  EXPECT_GT(threeSite(GenderEnum::Male, Day(2014, 6, 1), 60), 0);
  EXPECT_DOUBLE_EQ(threeSite(GenderEnum::Female, Day(1990, 1, 1), 60), d.BodyFatFemale3Site(60, 34));
  EXPECT_EQ(threeSite(GenderEnum{2}, Day(1990, 1, 1), 60), 0);
  EXPECT_EQ(threeSite(GenderEnum::Male, NullableDate(), 60), 0);  // no birth date: age 0
  // The sum is looked up with its fraction dropped: 46.9 reads the row of 44 to 46.
  EXPECT_DOUBLE_EQ(threeSite(GenderEnum::Male, Day(1990, 1, 1), 46.9), d.BodyFatMale3Site(46, 34));
  EXPECT_NE(d.BodyFatMale3Site(46, 34), d.BodyFatMale3Site(47, 34));
}

TEST_F(SkinfoldTables, LookupErrorsRaiseTheDatabaseError) {
  db.Connection().SQLExecute("DROP TABLE MBodyFat");
  db.Connection().Commit();
  const RuntimeException error = Raised([&] { db.Db().BodyFatMale3Site(60, 30); });
  EXPECT_TRUE(error.Message.contains("no such table")) << error.Message.toStdString();
  EXPECT_NE(error.ErrorNumber, 0);
  EXPECT_EQ(db.Db().BodyFatFemale3Site(300, 30), 0);
}

TEST(BodyFatPercent, FormulasOfTheOtherMethods) {
  clsDatabase none;  // none of these methods reads a table
  const NullableDate measured = Day(2024, 6, 1);
  const NullableDate fortyYearsOld = Day(1984, 1, 1);
  const auto percent = [&](SiteMethodEnum method, GenderEnum gender, double weight, const NullableDate& born,
                           double height, double entered, double x) {
    return BodyFatPercent(none, method, gender, weight, born, measured, height, entered, x);
  };
  // One site: 27.258 + 8.52 - 7.0 - 5.1342 and 24.112 + 4.972 - 5.32 - 6.7361.
  EXPECT_NEAR(percent(SiteMethodEnum::OneSite, GenderEnum::Male, 0, fortyYearsOld, 0, 0, 20), 23.6438, 1e-9);
  EXPECT_NEAR(percent(SiteMethodEnum::OneSite, GenderEnum::Female, 0, fortyYearsOld, 0, 0, 20), 17.0279, 1e-9);
  EXPECT_NEAR(percent(SiteMethodEnum::OneSite, GenderEnum::Male, 0, NullableDate(), 0, 0, 20), 15.1238, 1e-9);
  EXPECT_EQ(percent(SiteMethodEnum::OneSite, GenderEnum{2}, 0, fortyYearsOld, 0, 0, 20), 0);
  // Five sites: 100 / (75 / (12 x 5.75 x 0.254)).
  EXPECT_NEAR(percent(SiteMethodEnum::FiveSites, GenderEnum::Male, 165, fortyYearsOld, 5.75, 0, 100), 23.368, 5e-4);
  // Nine sites: 120 / 180 x 27.
  EXPECT_NEAR(percent(SiteMethodEnum::NineSites, GenderEnum::Female, 180, fortyYearsOld, 0, 0, 120), 18.0, 1e-12);
  EXPECT_EQ(percent(SiteMethodEnum::PercentEntered, GenderEnum::Male, 0, NullableDate(), 0, 21.5, 0), 21.5);
  EXPECT_EQ(percent(SiteMethodEnum::WeightOnly, GenderEnum::Male, 180, fortyYearsOld, 6, 21.5, 50), 0);
  EXPECT_EQ(percent(SiteMethodEnum{9}, GenderEnum::Male, 180, fortyYearsOld, 6, 21.5, 50), 0);
  // A weight or height of 0 gives 0, never an infinite or undefined percentage.
  EXPECT_EQ(percent(SiteMethodEnum::FiveSites, GenderEnum::Male, 0, fortyYearsOld, 5.75, 0, 100), 0);
  EXPECT_EQ(percent(SiteMethodEnum::FiveSites, GenderEnum::Male, 165, fortyYearsOld, 0, 0, 100), 0);
  EXPECT_EQ(percent(SiteMethodEnum::NineSites, GenderEnum::Male, 0, fortyYearsOld, 0, 0, 120), 0);
}

TEST(BodyFatPercent, YoungChildNeedsNoDatabase) {
  // A database without a connection: a lookup would raise.
  clsDatabase none;
  EXPECT_EQ(BodyFatPercent(none, SiteMethodEnum::ThreeSites, GenderEnum::Female, 0, Day(2015, 1, 1), Day(2024, 6, 1), 0,
                           0, 40),
            0);
  EXPECT_THROW(BodyFatPercent(none, SiteMethodEnum::ThreeSites, GenderEnum::Female, 0, Day(2010, 1, 1), Day(2024, 6, 1),
                              0, 0, 40),
               NilObjectException);
}
