#pragma once

#include "clients/basCalculations.h"
#include "core/ProgramEnums.h"
#include "framework/NullableDate.h"

#include <QString>
#include <vector>

// The diet wizard's daily energy and macronutrient targets, worked out from
// the answers of its steps. Energies are in kcal; only the texts follow the
// display unit.
namespace DietWizardTargets {

// One row of the weekly exercise list, as the list shows it.
struct ExerciseRow {
  QString mRate;  // kcal, or kJ when the display unit is kJ
  QString mDuration;
  QString mFrequency;
};
// The rows as the formulas take them: the rate back in kcal, durations and
// frequencies as the numbers typed, fractions kept (30.5 minutes count as
// stored). Text that is not a number counts as 0.
std::vector<udtWeeklyExercise> WeeklyExercises(const std::vector<ExerciseRow>& rows, basMain::EnergyTypeEnum energy);
// An exercise's energy rate as the list shows it: in the display unit, with
// two decimals (5 kcal shows 5.00, or 20.92 in kJ).
QString RateText(double caloriesPerHour, basMain::EnergyTypeEnum energy);

struct Answers {
  basMain::GenderEnum mGender = basMain::GenderEnum::Male;
  NullableDate mBirthDate;
  double mWeightKg = 0;
  // A measured resting rate in kcal per day replaces the computed one when
  // above 0.
  qint64 mMeasuredRmr = 0;
  std::vector<udtWeeklyExercise> mExercises;
  basMain::ActivityLevelEnum mActivity = basMain::ActivityLevelEnum::Sedentary;
  basMain::GoalsEnum mGoal = basMain::GoalsEnum::Lose;
  double mGoalRate = 1;  // pounds per week
  basMain::ProteinTypeEnum mProteinType = basMain::ProteinTypeEnum::SedentaryAdult;
  bool mLactation = false;
  // The client's stored override flag: the target is then the need itself,
  // without the goal's adjustment.
  bool mStoredOverride = false;
  // The client as last saved; without a custom target its target is the
  // total shown.
  basMain::GoalsEnum mSavedGoal = basMain::GoalsEnum::Lose;
  double mSavedNeed = 0;
  // A custom daily energy in force, and its value.
  bool mOverrideOn = false;
  qint64 mCustomCalories = 0;
};

struct Targets {
  double mNeed = 0;      // the total daily energy need, before the goal
  double mTarget = 0;    // the energy target the nutrients follow
  qint64 mCalories = 0;  // the target in whole kcal; the custom one when in force
  double mProteinGrams = 0;
  double mFatGrams = 0;
  double mCarbGrams = 0;
  double mProteinCalories = 0;
  double mFatCalories = 0;
  double mCarbCalories = 0;
  // Shares of the target in whole percent, each rounded alone, so they may
  // add up to 99 or 101.
  qint64 mProteinRatio = 0;
  qint64 mFatRatio = 0;
  qint64 mCarbRatio = 0;
  // The daily energy shown: the custom one when in force, else the saved
  // client's target.
  double mTotal = 0;
  // The same in kJ, rounded once from the unrounded kcal.
  qint64 mTotalKilojoules = 0;
};
Targets Compute(const Answers& answers);

// The Finished step's figures as shown: energies in the display unit as
// whole numbers, grams whole, shares with a percent sign.
struct Texts {
  QString mProteinCalories;
  QString mFatCalories;
  QString mCarbCalories;
  QString mTotal;
  // The unit of mTotal: "kcal a day", "kJ a day".
  QString mTotalUnit;
  QString mProteinGrams;
  QString mFatGrams;
  QString mCarbGrams;
  QString mProteinRatio;
  QString mFatRatio;
  QString mCarbRatio;
};
Texts Show(const Targets& targets, basMain::EnergyTypeEnum energy);

}  // namespace DietWizardTargets
