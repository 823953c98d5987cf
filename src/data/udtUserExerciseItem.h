#pragma once

#include "core/ProgramEnums.h"

#include <QtGlobal>

// One workout entry of a client's day: one set of a resistance exercise, or
// one cardio exercise.
struct udtUserExerciseItem {
  qint32 ExerciseID = 0;
  basMain::ExerciseCodeEnum ExerciseCode = basMain::ExerciseCodeEnum::Cardio;
  qint32 Sets = 0;  // the set number; 0 for cardio
  qint32 Reps = 0;
  float Weight = 0;
  float Goal = 0;
  float Time = 0;
  float Distance = 0;
  float Speed = 0;
  qint32 HeartRate = 0;
};
