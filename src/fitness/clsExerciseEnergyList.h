#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "fitness/mudtExerciseEnergyItem.h"

class clsDatabase;

// The exercise energy catalogue with a client's weekly exercises, keyed by
// the exercise identifier in Code form. Items are shared: changing one that
// Item returned changes what UpdateDB writes. Reads and writes db.
class clsExerciseEnergyList {
public:
  using ItemRef = std::shared_ptr<mudtExerciseEnergyItem>;

  explicit clsExerciseEnergyList(clsDatabase& db);

  // The client's weekly exercises (none for a negative identifier, a client
  // not stored yet), then every other catalogue exercise unselected.
  void GetExerciseList(qint32 userID);
  qint64 Count() const { return qint64(mcolExerciseEnergyList.size()); }
  // None for a key or a position (1 to Count) that holds no item.
  ItemRef Item(const QString& key) const;
  ItemRef Item(qint64 position) const;
  void SelectItem(qint32 exerciseID, bool selected);
  bool HasItem(const QString& key) const;
  // Replaces the client's weekly exercises with the selected items, in one
  // transaction.
  void UpdateDB(qint64 userID);
  // The client's weekly exercises alone.
  void GetUserExerciseList(qint64 userID);

private:
  void Clear();
  void AddClientExercises(qint32 userID);
  // Adds under the item's key; an item whose key is taken is left out.
  void Add(const ItemRef& item);

  clsDatabase* mDb;
  std::vector<ItemRef> mcolExerciseEnergyList;
  QHash<QString, ItemRef> mKeys;
};
