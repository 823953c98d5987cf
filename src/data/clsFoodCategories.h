#pragma once

#include "core/KeyedCollection.h"
#include "data/mudtFoodCategory.h"

#include <QString>

class clsDatabase;

// The food categories in display order (CategoryOrder), each under its
// CategoryID in the Code form. Built once by GetFoodCategoryList and then
// only read; the records handed out are the stored ones.
class clsFoodCategories {
public:
  clsFoodCategories() = default;

  // Rebuilds the list from the database; emptied first, so a failure leaves
  // it empty or partly filled.
  void GetFoodCategoryList(clsDatabase& database);

  qint64 Count() const { return mcolFoodCategories.Count(); }
  mudtFoodCategoryRef Item(const QString& key) const { return mcolFoodCategories.Item(key); }
  mudtFoodCategoryRef Item(qint64 position) const { return mcolFoodCategories.Item(position); }
  // The first category in list order whose name equals the text, letter
  // case ignored; none when there is none.
  mudtFoodCategoryRef FindByName(const QString& name) const;

private:
  KeyedCollection<mudtFoodCategory> mcolFoodCategories;
};
