#pragma once

#include "core/ProgramEnums.h"

#include <QString>
#include <QtGlobal>

class clsDatabase;

// One exercise of the library (table Exercise). Supplied exercises have
// positive identifiers; those users make count down from -1.
struct mudtExercise {
  qint64 ExerciseID = 0;
  QString ExerciseName;
  basMain::ExerciseTypeEnum ExerciseType = basMain::ExerciseTypeEnum::Weights;

  // The identifier for the next exercise a user or an import creates: one
  // below the lowest in the library, -1 at most; 0 when none could be had
  // (no open database, a failed query). Never raises, reserves nothing.
  static qint64 NextAvailableUserId(clsDatabase& db);
};
