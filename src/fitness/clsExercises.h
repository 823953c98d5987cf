#pragma once

#include "core/KeyedCollection.h"
#include "fitness/mudtExercise.h"

#include <QString>
#include <memory>

class clsDatabase;

// The exercise library, in name order, each exercise under its identifier in
// Code form. Add, Edit and Delete write the database and leave the loaded
// list as it is (Delete drops its exercise); callers reload with GetExercises.
class clsExercises {
public:
  using ItemRef = std::shared_ptr<mudtExercise>;

  explicit clsExercises(clsDatabase& db);

  // Replaces the list with every library exercise.
  void GetExercises();
  // Why the name cannot be stored for the exercise exceptId (0 for a new
  // one): empty or blank, or the name of another exercise (blanks at the
  // ends and letter case ignored). Empty when it can.
  static QString NameProblem(clsDatabase& db, const QString& name, qint32 exceptId);
  // Adds a user exercise under the next free negative identifier and answers
  // it. Raises the NameProblem as a RuntimeException.
  qint32 Add(const QString& name, basMain::ExerciseTypeEnum type);
  // Renames and retypes the exercise; raises the NameProblem.
  void Edit(qint32 exerciseId, const QString& name, basMain::ExerciseTypeEnum type);
  // Why the exercise cannot be deleted: supplied exercises (positive
  // identifiers) stay. Empty when it can.
  static QString DeleteProblem(qint32 exerciseId);
  // How many workout entries, of all clients, go with the exercise.
  static qint64 EntryCount(clsDatabase& db, qint32 exerciseId);
  // Deletes the exercise with every client's entries of it in one
  // transaction and drops it from the list. Raises the DeleteProblem.
  void Delete(qint32 exerciseId);

  qint64 Count() const { return mcolExercises.Count(); }
  ItemRef Item(const QString& key) const { return mcolExercises.Item(key); }
  // None outside 1 to Count().
  ItemRef Item(qint64 position) const { return mcolExercises.Item(position); }

private:
  clsDatabase* mDb;
  KeyedCollection<mudtExercise> mcolExercises;
};
