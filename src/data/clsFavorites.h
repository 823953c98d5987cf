#pragma once

#include "core/KeyedCollection.h"
#include "data/clsFavorite.h"
#include "framework/Database.h"

#include <QString>

class clsDatabase;

// One client's favourite foods in memory, each under its FoodID in the Code
// form. Every change is written to the database first and applied here only
// when the write succeeded, so with the client of GetFavorites the
// collection always equals that client's Favorite rows: a food held twice
// is held twice here too, edited and deleted in both places. The rows are
// those of the database given, which outlives the collection.
class clsFavorites {
public:
  explicit clsFavorites(clsDatabase& database) : mDatabase(&database) {}

  // Replaces the collection by the client's favourites whose food exists.
  // It is emptied first: a failed read keeps only the rows read before it.
  void GetFavorites(qint32 userID);
  // The meal planner's list of the client's favourites per meal
  // (clsDatabase::FavoriteQuickList); always read afresh.
  RecordSetRef QuickList(qint32 userID);
  // The first favourite under the key (a FoodID in the Code form); none
  // when there is none.
  clsFavoriteRef Item(const QString& key) const { return mcolFavorites.Item(key); }
  qint64 Count() const { return mcolFavorites.Count(); }
  // Deletes the client's rows of the food, then every entry of the food; a
  // food not held leaves the collection as it is.
  void Delete(qint32 userID, qint32 foodID);
  // Inserts the row, then appends its entry under the name given.
  void Add(qint32 userID, qint32 foodID, double gramWeight, const QString& measure, bool breakfast, bool amSnack,
           bool lunch, bool pmSnack, bool dinner, bool eveSnack, const QString& name);
  // Updates the client's rows of the food, then every entry of the food
  // (FoodID and Name stay). A food not held raises 0 "Record not found."
  // before anything is written.
  void Edit(qint32 userID, qint32 foodID, double gramWeight, const QString& measure, bool breakfast, bool amSnack,
            bool lunch, bool pmSnack, bool dinner, bool eveSnack);

  static QString KeyOf(qint64 foodID);

private:
  clsDatabase& Db() const;

  clsDatabase* mDatabase;
  KeyedCollection<clsFavorite> mcolFavorites;
};
