#include "clients/clsUser.h"

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "data/clsBodyComposition.h"
#include "data/clsDatabase.h"

#include <algorithm>
#include <cmath>

double clsUser::GoalWeightOn(const NullableDate& onDate) const {
  const bool noPath = onDate.IsNil() || GoalStartDate.IsNil() || GoalDate.IsNil() ||
                      GoalStartDate.TotalSeconds() >= GoalDate.TotalSeconds();
  if (noPath) return GoalWeight > 0 ? GoalWeight : Weight();
  const double start = GoalStartDate.TotalSeconds();
  const double end = GoalDate.TotalSeconds();
  const double at = std::clamp(onDate.TotalSeconds(), start, end);
  const double delta = (at - start) / (end - start) * std::abs(Weight() - GoalWeight);
  return Weight() > GoalWeight ? Weight() - delta : Weight() + delta;
}

double clsUser::GetCurrentWeight() const { return basMain::ALDB()->BodyProfileGetCurrentWeight(UserID); }

basMain::AgeGroupEnum clsUser::AgeGroup() const {
  using basMain::AgeGroupEnum;
  const qint64 age = basCalculations::Age(BirthDate, NullableDate::Now());
  if (age >= 0 && age <= 6) return AgeGroupEnum::Infant;
  if (age >= 7 && age <= 11) return AgeGroupEnum::Child;
  if (age >= 12 && age <= 999) {
    if (Gender == basMain::GenderEnum::Male) return AgeGroupEnum::AdultMale;
    return Lactation ? AgeGroupEnum::Lactating : AgeGroupEnum::AdultFemale;
  }
  return AgeGroupEnum::Infant;
}

void clsUser::UseTemplateDefaults() {
  BirthDate = NullableDate::Now().Value().addYears(-25);
  Gender = basMain::GenderEnum::Male;
  BodyType = basMain::BodyTypeEnum::TypeII;
  Profession = basMain::ActivityLevelEnum::ModeratelyActive;
  ProteinRequirements = basMain::ProteinTypeEnum::ExercisingAdult;
  WeightGoals = basMain::GoalsEnum::Maintain;
  BaseMetabolicRate = 2896.0;
  UserOverride = true;
  Master = false;
}

namespace {

// The entry of the first row; none without a row. Its body fat is derived
// for the client it belongs to.
std::shared_ptr<clsBodyComposition> FirstEntry(const clsUser& client, const RecordSetRef& rows) {
  if (!rows || rows->Eof()) return nullptr;
  auto entry = std::make_shared<clsBodyComposition>();
  entry->ReadRecord(*rows);
  entry->CalcFat(&client, basMain::AppManager()->UnitType());
  return entry;
}

bool IsStored(qint32 userID) { return userID != 0 && userID != -1; }

}  // namespace

std::shared_ptr<clsBodyComposition> clsUser::GetEarliestBodyProfile() const {
  if (!IsStored(UserID)) return nullptr;
  return FirstEntry(*this, GetEarliestBodyProfile(UserID));
}

std::shared_ptr<clsBodyComposition> clsUser::GetLatestBodyProfile() const {
  if (!IsStored(UserID)) return nullptr;
  return FirstEntry(*this, GetLatestBodyProfile(UserID));
}
