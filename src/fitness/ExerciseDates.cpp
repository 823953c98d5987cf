#include "fitness/ExerciseDates.h"

#include "core/Universals.h"
#include "fitness/clsUserExercises.h"

#include <QDate>
#include <algorithm>
#include <set>

namespace ExerciseDates {

std::vector<NullableDate> DaysWithExercises(const clsUserExercises& entries) {
  std::set<QDate> days;
  for (qint64 position = 1; position <= entries.Count(); ++position) {
    const NullableDate date = entries.Item(position)->ExerciseDate;
    if (!date.IsNil()) days.insert(date.Value().date());
  }
  std::vector<NullableDate> result;
  result.reserve(days.size());
  for (const QDate& day : days) result.emplace_back(day);
  return result;
}

}  // namespace ExerciseDates
