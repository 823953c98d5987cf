#include "clients/clsUser.h"

#include <algorithm>
#include <cmath>

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "core/Universals.h"
#include "fitness/clsExerciseEnergyList.h"

using namespace basMain;

namespace {

// Whole kilojoules of a kcal figure, the fraction dropped; the product is
// first rounded to nine decimals so that 4.184 held in binary never costs a
// kJ (2000 kcal is 8368 kJ, not 8367).
qint64 Kilojoules(qint64 kcal) { return qint64(std::trunc(Universals::Round(double(kcal) * 4.184, 9))); }

QString GramsText(double grams) {
  return VarTypes::ToStringLocale(Universals::RoundKX(grams, 0), 0) + QStringLiteral(" gm");
}

}  // namespace

qint64 clsUser::TotalCalories() const {
  if (UserOverride) return qint64(std::trunc(BaseMetabolicRate));
  return basCalculations::AdjustedBmr(WeightGoals, BaseMetabolicRate, GoalRate);
}

qint64 clsUser::GetBmr() const {
  const qint64 kcal = TotalCalories();
  return AppManager()->EnergyType() == EnergyTypeEnum::Kilojoules ? Kilojoules(kcal) : kcal;
}

QString clsUser::GetBmrStringLocale() const { return VarTypes::ToStringLocale(GetBmr()); }

// The whole percent of the target, multiplied as whole numbers.
double clsUser::RecommendedProteinCalories() const { return double(TotalCalories() * ProteinRatio) / 100; }
double clsUser::RecommendedFatCalories() const { return double(TotalCalories() * FatRatio) / 100; }
// Never below 0, whatever ratio an older row holds.
double clsUser::RecommendedCarbCalories() const {
  return std::max(0.0, double(TotalCalories() * CarbohydrateRatio) / 100);
}

double clsUser::RecommendedProteinGrams() const {
  return basCalculations::ConvCaloriesToGrams(FoodTypeEnum::Protein, RecommendedProteinCalories());
}
double clsUser::RecommendedFatGrams() const {
  return basCalculations::ConvCaloriesToGrams(FoodTypeEnum::Fat, RecommendedFatCalories());
}
double clsUser::RecommendedCarbGrams() const {
  return basCalculations::ConvCaloriesToGrams(FoodTypeEnum::Carbohydrate, RecommendedCarbCalories());
}

QString clsUser::RecommendedProteinGramsString() const { return GramsText(RecommendedProteinGrams()); }
QString clsUser::RecommendedFatGramsString() const { return GramsText(RecommendedFatGrams()); }
QString clsUser::RecommendedCarbGramsString() const { return GramsText(RecommendedCarbGrams()); }

double clsUser::RecommendedFiberGrams() const {
  const qint64 age = basCalculations::Age(BirthDate);
  if (age < 18) return double(age + 5);
  const bool young = age < 50;
  switch (Gender) {
    case GenderEnum::Female: return young ? 25 : 21;
    case GenderEnum::Male: return young ? 38 : 30;
  }
  return 0;
}

double clsUser::RecommendedSodium() const { return basCalculations::Age(BirthDate) < 13 ? 1400 : 1500; }

double clsUser::RecommendedSugars() const {
  if (Diabetes) return 0;
  return Gender == GenderEnum::Male ? 36 : 24;
}

namespace {
bool AdultNotLactating(AgeGroupEnum group) {
  return group == AgeGroupEnum::AdultMale || group == AgeGroupEnum::AdultFemale;
}
}  // namespace

// No alcohol under 18, whatever the age group.
double clsUser::RecommendedAlcohol() const {
  if (basCalculations::Age(BirthDate) < 18) return 0;
  return AdultNotLactating(AgeGroup()) ? 14 : 0;
}

// Health Canada's advice: at most 2.5 mg a kilogram of body weight for
// adolescents in whole mg (an adult's 400 mg at most), 400 mg for an adult.
double clsUser::RecommendedCaffeine() const {
  if (!AdultNotLactating(AgeGroup())) return 0;
  if (basCalculations::Age(BirthDate) < 18) return std::clamp(std::round(2.5 * WeightAsKg()), 0.0, 400.0);
  return 400;
}

bool clsUser::ComputeMacroNutrientRatios() {
  try {
    const std::vector<udtWeeklyExercise> exercises = ComputeMacroNutrientRatios_GetExercises();
    const double need = basCalculations::BMR(Gender, Profession, BirthDate, WeightAsKg(), exercises, Lactation, RMR, 0);
    const qint32 target = basCalculations::AdjustedBmr(WeightGoals, need, GoalRate);
    // No energy target (an unknown goal or gender): there is nothing to share out.
    if (target <= 0) return false;
    double protein = basCalculations::ConvGramsToCalories(
        FoodTypeEnum::Protein,
        basCalculations::ProteinRequirementsGrams(ProteinRequirements, WeightAsKg(), BirthDate, target));
    const double fat = basCalculations::FatRecommendedCalories(WeightGoals, target, ProteinRequirements);
    // Protein for a heavy client on a small target can exceed what the fat
    // leaves; it then takes all of that and carbohydrate none, rather than
    // a negative carbohydrate share.
    protein = std::min(protein, target - fat);
    const double carbohydrate = basCalculations::CarbRecommendedCalories(fat, protein, target);
    std::vector<double> percentages = {100 * carbohydrate / target, 100 * fat / target, 100 * protein / target};
    ComputeMacroNutrientRatios_BalanceTo100(percentages);
    CarbohydrateRatio = qint32(std::round(percentages[0]));
    FatRatio = qint32(std::round(percentages[1]));
    ProteinRatio = qint32(std::round(percentages[2]));
    return true;
  } catch (...) {
    return false;
  }
}

qint64 clsUser::ComputeMacroNutrientRatios_SumAsIntegers(const std::vector<double>& percentages) {
  qint64 sum = 0;
  for (const double value : percentages) sum += qint64(std::round(value));
  return sum;
}

std::vector<double>& clsUser::ComputeMacroNutrientRatios_BalanceTo100(std::vector<double>& percentages) {
  const qint64 sum = ComputeMacroNutrientRatios_SumAsIntegers(percentages);
  if (sum == 100) return percentages;
  // The first element whose rounding went the wrong way takes the correction.
  const bool up = sum < 100;
  for (double& value : percentages) {
    value = up ? std::ceil(value) : std::floor(value);
    const qint64 now = ComputeMacroNutrientRatios_SumAsIntegers(percentages);
    if (up ? now >= 100 : now <= 100) break;
  }
  return percentages;
}

std::vector<udtWeeklyExercise> clsUser::ComputeMacroNutrientRatios_GetExercises() const {
  std::vector<udtWeeklyExercise> exercises;
  if (UserID == 0 || UserID == -1) return exercises;
  clsExerciseEnergyList list;
  list.GetUserExerciseList(UserID);
  for (qint64 position = 1; position <= list.Count(); ++position) {
    const auto item = list.Item(position);
    if (!item) continue;
    exercises.push_back({item->CaloriesPerHour, item->Duration, item->Frequency});
  }
  return exercises;
}
