#pragma once

#include <QString>
#include <QStringList>

#include "app/basMain_Enums.h"
#include "clients/iCommonUserInfo.h"
#include "framework/NullableDate.h"

// One client of the consultant, or a meal-plan template when Master is set:
// the in-memory form of a [User] row. Weight is in pounds, Height in decimal
// feet (5.5 is 5 ft 6 in), energy in kcal. A Nil date is not recorded.
// A record is new while UserID is -1 or 0.
class clsUser : public iCommonUserInfo {
 public:
  qint32 UserID = -1;
  QString FirstName;
  QString LastName;
  QString Street;
  QString City;
  QString State;
  QString PostalCode;
  QString Country;
  NullableDate BirthDate;
  basMain::GenderEnum Gender = basMain::GenderEnum::Male;
  double Height = 6.0;
  QString Phone1Description;
  QString Phone1Number;
  QString Phone2Description;
  QString Phone2Number;
  QString Phone3Description;
  QString Phone3Number;
  QString Email1;
  QString Email2;
  basMain::GoalsEnum WeightGoals = basMain::GoalsEnum::Lose;
  basMain::BodyTypeEnum BodyType = basMain::BodyTypeEnum::TypeI;
  basMain::ActivityLevelEnum Profession = basMain::ActivityLevelEnum::Sedentary;
  QString Notes;
  qint32 ProteinRatio = 35;
  qint32 CarbohydrateRatio = 50;
  qint32 FatRatio = 15;
  bool Master = false;
  NullableDate GoalStartDate;
  bool HeartDisease = false;
  bool LiverDisease = false;
  bool PancreaticDisease = false;
  bool KidneyDisease = false;
  bool Lactation = false;  // pregnant or nursing
  bool Diabetes = false;
  bool Hypertension = false;
  double GoalWeight = 0.0;  // pounds; 0 means none
  NullableDate GoalDate;
  double GoalRate = 1.0;  // pounds per week
  QString MealHistory;
  bool UserOverride = false;
  qint64 RMR = 0;  // measured resting rate, kcal per day; 0 means none (column BodyFatPctGoal)
  basMain::ProteinTypeEnum ProteinRequirements = basMain::ProteinTypeEnum::SedentaryAdult;
  bool Anemia = false;
  double BodyFatPct = 0.0;
  bool Hypoglycemia = false;
  bool Contest = false;
  qint64 ContestTeam = 0;  // column Team
  bool WebUpload = false;
  double BaseMetabolicRate = 0.0;
  QString CptCodes;  // column CPTCodes
  QString HealthOther;

  // Body weight in pounds; a stored weight keeps at most two decimals.
  double Weight() const { return mWeight; }
  void Weight(double pounds);

  // ---- health conditions ----
  bool MedicalConditions() const;
  QStringList GetMedicalConditionStrings(bool withOther) const;

  // ---- texts and display values ----
  QString WeightString() const;
  QString NameFirstLast() const override;
  QString AgeString() const override;
  QString GenderString() const override;
  double HeightMeters() const override;
  QString ProteinRequirementsAsString() const;
  // The weight as text in the display unit of the application, or in a given one.
  QString WeightAsUserString() const;
  QString WeightAsUserString(basMain::UnitTypeEnum unit) const;
  double WeightAsKg() const;
  qint64 HeightFeet() const;
  qint64 HeightInches() const;
  QString HeightFeetLocale() const;
  QString HeightInchesLocale() const;
  qint64 WeightGoalsAsInteger() const { return qint64(WeightGoals); }
  qint64 BodyTypeAsInteger() const { return qint64(BodyType); }
  qint64 ProfessionAsInteger() const { return qint64(Profession); }
  qint64 GenderAsInteger() const { return qint64(Gender); }

  // ---- goal path and current weight (clsUser_Goals.cpp) ----

  // The weight in pounds the client should have on a date: a straight line
  // from Weight on GoalStartDate to GoalWeight on GoalDate, held level before
  // and after the period. Without a date or a goal period (start not before
  // the goal date), GoalWeight when it is set, else Weight.
  double GoalWeightOn(const NullableDate& onDate) const;
  // The weight in pounds of the client's latest body-composition day; 0
  // without entries. A database error reaches the caller.
  double GetCurrentWeight() const;

 private:
  double mWeight = 175.0;
};
