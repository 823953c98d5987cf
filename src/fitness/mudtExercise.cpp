#include "fitness/mudtExercise.h"

#include "app/basMain.h"
#include "data/clsDatabase.h"
#include "framework/Database.h"

qint64 mudtExercise::NextAvailableUserId() {
  try {
    clsDatabase* db = basMain::ALDB();
    const std::shared_ptr<Database> connection = db->Connection();
    if (!connection || !connection->IsConnected()) return 0;
    return db->ExerciseNextUserId();
  } catch (...) {
    return 0;
  }
}
