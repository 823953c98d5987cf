#include "clients/clsUser.h"

#include <gtest/gtest.h>

namespace {

NullableDate On(int year, int month, int day) { return NullableDate::FromParts(year, month, day); }

struct GoalCase {
  const char* mWhat;
  double mWeight;
  double mGoalWeight;
  NullableDate mStart;
  NullableDate mGoalDate;
  NullableDate mOn;
  double mExpected;
};

TEST(clsUserGoals, GoalWeightFollowsTheGoalPeriod) {
  const NullableDate jan1 = On(2024, 1, 1), jan31 = On(2024, 1, 31);
  const GoalCase cases[] = {
      {"halfway through a loss", 200, 170, jan1, jan31, On(2024, 1, 16), 185},
      {"before the period", 200, 170, jan1, jan31, On(2023, 12, 1), 200},
      {"after the period", 200, 170, jan1, jan31, On(2024, 3, 1), 170},
      {"halfway through a gain", 150, 160, jan1, jan31, On(2024, 1, 16), 155},
      {"goal weight equal to the weight", 170, 170, jan1, jan31, On(2024, 1, 16), 170},
      {"no goal weight: down to 0", 200, 0, jan1, jan31, On(2024, 1, 16), 100},
      {"no goal date", 200, 170, jan1, NullableDate(), On(2024, 1, 16), 170},
      {"goal date not after the start", 200, 170, jan31, jan1, On(2024, 1, 16), 170},
      {"no date asked for", 200, 170, jan1, jan31, NullableDate(), 170},
      {"no period and no goal weight", 200, 0, NullableDate(), NullableDate(), On(2024, 1, 16), 200},
  };
  for (const GoalCase& c : cases) {
    clsUser client;
    client.Weight(c.mWeight);
    client.GoalWeight = c.mGoalWeight;
    client.GoalStartDate = c.mStart;
    client.GoalDate = c.mGoalDate;
    EXPECT_DOUBLE_EQ(client.GoalWeightOn(c.mOn), c.mExpected) << c.mWhat;
  }
}

}  // namespace
