#include "clients/clsUser.h"

#include "app/basMain.h"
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
