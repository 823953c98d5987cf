#pragma once

#include "core/KeyedCollection.h"
#include "fitness/clsUserExercise.h"

#include <QString>
#include <memory>

class clsDatabase;

// A client's workout entries, in the order they were added or loaded, each
// under its key: client, month, day, year, body-area code, exercise and set,
// joined by "|" ("12|3|7|2024|2|-3|1"). Only the calendar day enters the key.
// The list reads and writes the database only in GetUserExercises and Save;
// every other operation works in memory. Item hands out the stored entry.
class clsUserExercises {
public:
  using ItemRef = std::shared_ptr<clsUserExercise>;

  clsUserExercises();

  // Raises for a Nil date.
  static QString GetKey(qint32 userId, const NullableDate& date, basMain::ExerciseCodeEnum code, qint32 exerciseId,
                        qint32 set);
  static QString GetKey(const clsUserExercise& entry);

  // Appends a copy of the entry under its key. False, adding nothing, when
  // the list already holds an entry under that key: a second entry would be
  // out of reach of every edit and delete by key.
  bool Add(const clsUserExercise& entry);
  // Overwrites the seven measures (reps to heart rate, zeros included) of the
  // entry under the key of the given one; nothing when there is none.
  void Edit(const clsUserExercise& values);
  // Removes the entry under the key; never raises.
  void Delete(qint32 userId, const NullableDate& date, basMain::ExerciseCodeEnum code, qint32 exerciseId,
              qint32 set) noexcept;
  // Removes, in memory only, every entry of the client on that calendar day.
  void DeleteDay(qint32 userId, const NullableDate& date);
  // Replaces the client's stored rows of that day by the entries, in one
  // transaction: a failure raises and leaves the stored day as it was. The
  // list must hold that client's entries of that day only; it is unchanged.
  void Save(clsDatabase& db, qint32 userId, const NullableDate& date) const;
  // Replaces the entries by the client's stored rows of that day, or of all
  // days for a Nil date, in the order they were saved.
  void GetUserExercises(clsDatabase& db, qint32 userId, const NullableDate& date);
  // Numbers the sets of each exercise of the body area 1, 2, 3 ... in list
  // order; entries of other areas keep theirs. The order never changes, so an
  // entry appended with any set number becomes its exercise's last set.
  void RenumberSets(basMain::ExerciseCodeEnum code);

  qint64 Count() const { return mcolUserExercises.Count(); }
  ItemRef Item(const QString& key) const { return mcolUserExercises.Item(key); }
  // None outside 1 to Count().
  ItemRef Item(qint64 position) const { return mcolUserExercises.Item(position); }

private:
  KeyedCollection<clsUserExercise> mcolUserExercises;
};
