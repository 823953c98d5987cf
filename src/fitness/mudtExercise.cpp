#include "fitness/mudtExercise.h"

#include "data/clsDatabase.h"
#include "framework/Database.h"

qint64 mudtExercise::NextAvailableUserId(clsDatabase& db) {
  try {
    const std::shared_ptr<Database> connection = db.Connection();
    if (!connection || !connection->IsConnected()) return 0;
    return db.ExerciseNextUserId();
  } catch (...) {
    // A failed query answers 0, which callers take for "no identifier".
    return 0;
  }
}
