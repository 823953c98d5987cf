#pragma once

#include <QtGlobal>

// One row of a client's exercise energy log day: an activity of the
// catalogue with its whole minutes and steps.
struct udtUserExerciseLogItem {
  qint32 ExerciseID = 0;
  qint32 Duration = 0;
  qint32 StepsTaken = 0;
};
