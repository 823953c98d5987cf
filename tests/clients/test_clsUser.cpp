#include <gtest/gtest.h>

#include "clients/basCalculations.h"
#include "clients/clsUser.h"
#include "framework/Clock.h"
#include "support/ScriptedPrompter.h"

using basMain::GenderEnum;
using basMain::UnitTypeEnum;

TEST(clsUserRecord, NewRecordHoldsTheDefaults) {
  const clsUser user;
  EXPECT_EQ(user.UserID, -1);
  EXPECT_EQ(user.Height, 6.0);
  EXPECT_EQ(user.Weight(), 175.0);
  EXPECT_EQ(user.ProteinRatio, 35);
  EXPECT_EQ(user.CarbohydrateRatio, 50);
  EXPECT_EQ(user.FatRatio, 15);
  EXPECT_EQ(user.GoalRate, 1.0);
  EXPECT_EQ(user.RMR, 0);
  EXPECT_EQ(user.GoalWeight, 0.0);
  EXPECT_FALSE(user.Master || user.UserOverride || user.Contest || user.WebUpload);
  EXPECT_FALSE(user.MedicalConditions());
  EXPECT_TRUE(user.GetMedicalConditionStrings(true).isEmpty());
  EXPECT_TRUE(user.FirstName.isEmpty() && user.Notes.isEmpty() && user.HealthOther.isEmpty());
  EXPECT_TRUE(user.BirthDate.IsNil() && user.GoalStartDate.IsNil() && user.GoalDate.IsNil());
}

TEST(clsUserRecord, WeightKeepsTwoDecimals) {
  LocaleScope locale(QLocale(QLocale::German, QLocale::Germany));
  clsUser user;
  EXPECT_EQ(user.WeightString(), "175,0");
  user.Weight(150.456);
  EXPECT_EQ(user.Weight(), 150.46);
  EXPECT_EQ(user.WeightString(), "150,46");
  user.Weight(150.454);
  EXPECT_EQ(user.Weight(), 150.45);
  user.Weight(1234.5);
  EXPECT_EQ(user.WeightString(), "1234,5");  // no grouping
}

TEST(clsUserRecord, MedicalConditions) {
  clsUser anemia;
  anemia.Anemia = true;
  EXPECT_FALSE(anemia.MedicalConditions());
  EXPECT_EQ(anemia.GetMedicalConditionStrings(false), QStringList{"Anemia"});

  clsUser hypo;
  hypo.Hypoglycemia = true;
  EXPECT_FALSE(hypo.MedicalConditions());
  EXPECT_EQ(hypo.GetMedicalConditionStrings(false), QStringList{"Hypoglycemia"});

  clsUser other;
  other.HealthOther = "Gout";
  EXPECT_TRUE(other.MedicalConditions());
  EXPECT_TRUE(other.GetMedicalConditionStrings(false).isEmpty());
  EXPECT_EQ(other.GetMedicalConditionStrings(true), QStringList{"Gout"});

  clsUser all;
  all.Lactation = all.Diabetes = all.PancreaticDisease = all.LiverDisease = all.KidneyDisease = true;
  all.Hypoglycemia = all.Hypertension = all.HeartDisease = all.Anemia = true;
  all.HealthOther = "Gout";
  EXPECT_TRUE(all.MedicalConditions());
  EXPECT_EQ(all.GetMedicalConditionStrings(true),
            (QStringList{"Anemia", "Diabetes", "Heart Disease", "Hypertension", "Hypoglycemia", "Kidney Disease",
                         "Liver Disease", "Pancreatic Disease", "Prenatal/Postnatal", "Gout"}));

  for (bool clsUser::*flag :
       {&clsUser::HeartDisease, &clsUser::LiverDisease, &clsUser::PancreaticDisease, &clsUser::KidneyDisease,
        &clsUser::Lactation, &clsUser::Diabetes, &clsUser::Hypertension}) {
    clsUser one;
    one.*flag = true;
    EXPECT_TRUE(one.MedicalConditions());
  }
}

TEST(clsUserRecord, PersonView) {
  clsUser user;
  user.FirstName = "Ana";
  const iCommonUserInfo& person = user;
  EXPECT_EQ(person.NameFirstLast(), "Ana ");
  user.LastName = "Lopez";
  EXPECT_EQ(person.NameFirstLast(), "Ana Lopez");
  EXPECT_EQ(person.AgeString(), "0");
  Clock::FixedNow today(QDateTime(QDate(2025, 5, 1), QTime(12, 0)));
  user.BirthDate = QDate(2018, 5, 1);
  EXPECT_EQ(person.AgeString(), "7");
  user.BirthDate = QDate(2018, 5, 2);
  EXPECT_EQ(person.AgeString(), "6");
  EXPECT_EQ(person.GenderString(), "Male");
  user.Gender = GenderEnum::Female;
  EXPECT_EQ(person.GenderString(), "Female");
  user.Gender = GenderEnum{2};
  EXPECT_EQ(person.GenderString(), "");
  EXPECT_NEAR(person.HeightMeters(), 1.8288, 1e-12);
  // A record not stored yet (UserID -1 or 0) is no stored client.
  EXPECT_EQ(person.StoredClientID(), std::nullopt);
  user.UserID = 0;
  EXPECT_EQ(person.StoredClientID(), std::nullopt);
  user.UserID = 7;
  EXPECT_EQ(person.StoredClientID(), 7);
}

TEST(clsUserDisplay, ProteinClassNames) {
  const char* names[] = {"Sedentary Adult",
                         "Exercising Adult",
                         "Competitive Athlete",
                         "Teenage Athlete",
                         "Adult Building Muscle",
                         "Athlete Restricting Calories",
                         "Child",
                         ""};
  clsUser user;
  for (qint64 value = 0; value < 8; ++value) {
    user.ProteinRequirements = basMain::ProteinTypeEnum{value};
    EXPECT_EQ(user.ProteinRequirementsAsString(), QString::fromLatin1(names[value])) << value;
  }
}

TEST(clsUserDisplay, WeightInTheDisplayUnit) {
  LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedStates));
  clsUser user;
  EXPECT_EQ(user.WeightAsUserString(UnitTypeEnum::Imperial), "175 lbs.");
  EXPECT_EQ(user.WeightAsUserString(UnitTypeEnum::Metric), "79.55 Kg");
  EXPECT_EQ(user.WeightAsUserString(UnitTypeEnum{2}), "");
  EXPECT_NEAR(user.WeightAsKg(), 79.545454545, 1e-8);
  user.Weight(99.99);
  EXPECT_EQ(user.WeightAsUserString(UnitTypeEnum::Imperial), "99 lbs.");
  user.Weight(176);
  EXPECT_EQ(user.WeightAsUserString(UnitTypeEnum::Metric), "80 Kg");
}

TEST(clsUserDisplay, HeightSplitsIntoFeetAndInches) {
  clsUser user;
  user.Height = 5.5;
  EXPECT_EQ(user.HeightFeet(), 5);
  EXPECT_EQ(user.HeightInches(), 6);
  user.Height = 6.0;
  EXPECT_EQ(user.HeightFeetLocale(), "6");
  EXPECT_EQ(user.HeightInchesLocale(), "0");
  // A real fraction of an inch is still dropped.
  user.Height = 5 + 11.5 / 12;
  EXPECT_EQ(user.HeightFeet(), 5);
  EXPECT_EQ(user.HeightInches(), 11);
  // Heights composed from whole feet and inches come back unchanged, also
  // where the binary remainder falls just short (5 ft 1, 4, 7 and 10 in).
  for (int feet = 3; feet <= 7; ++feet) {
    for (int inches = 0; inches <= 11; ++inches) {
      user.Height = basCalculations::ConvFeetInchesToFloatFeet(feet, inches);
      EXPECT_EQ(user.HeightFeet(), feet) << feet << " ft " << inches << " in";
      EXPECT_EQ(user.HeightInches(), inches) << feet << " ft " << inches << " in";
    }
  }
}

TEST(clsUserDisplay, EnumerationsAsIntegers) {
  clsUser user;
  user.Gender = GenderEnum::Female;
  user.WeightGoals = basMain::GoalsEnum::Gain;
  user.BodyType = basMain::BodyTypeEnum::TypeIII;
  user.Profession = basMain::ActivityLevelEnum::VeryActive;
  EXPECT_EQ(user.GenderAsInteger(), 1);
  EXPECT_EQ(user.WeightGoalsAsInteger(), 2);
  EXPECT_EQ(user.BodyTypeAsInteger(), 2);
  EXPECT_EQ(user.ProfessionAsInteger(), 3);
}
