#pragma once

#include "data/clsFood.h"
#include "framework/Database.h"

#include <QString>
#include <memory>

class clsDatabase;

// One ingredient of a user recipe: a RecipeItem row naming a food, one unit
// of a measure of it (its description and grams) and how many units the
// recipe takes. It holds its food, loading it on first use.
//
// A supplied food (FoodID above 0) holds its nutrients per 100 g, so the
// ingredient's share is its grams / 100; a user food or a recipe summary
// food (FoodID 0 or below) holds them per serving, so the share is its
// servings / the food's ServingSize.
class clsRecipeItem {
public:
  qint64 RecipeItemId = 0;  // 0 until stored
  qint64 RecipeId = 0;
  qint64 FoodId = 0;  // 0: no food
  double GramWeight = 0;
  QString Measure;
  double NumberOfServings = 1.0;

  // The food, loaded by FoodId when none is held yet; none when it cannot
  // be loaded (FoodId then becomes 0 and no later read tries again).
  clsFoodRef Food(clsDatabase& db);
  // Holds the food and takes its FoodID (0 for none).
  void SetFood(clsFoodRef food);

  // The next free RecipeItemID: one above the largest; 1 for an empty table,
  // without a database and on any failure. Never raises.
  static qint64 NextAvailableID(clsDatabase& db);

  // Reads the row of RecipeItemId, and with withFood loads its food. Does
  // nothing for RecipeItemId 0 or without a database; an identifier without
  // a row raises 0 "Record not found." and leaves the ingredient as it was.
  void Load(clsDatabase& db, bool withFood);
  // Copies FoodID, GramWeight, Measure, NumberOfServings, RecipeID and
  // RecipeItemID of the current row; further columns are ignored. A food
  // already held stays held.
  void Load(const RecordSet& row);
  // The ingredient's row ("select * from RecipeItem where RecipeItemID = "),
  // empty when it has none; the connection's error raised.
  RecordSetRef GetRecordSet(Database& connection) const;
  // Writes the row in one statement: a new ingredient (or one whose row is
  // gone) is inserted with all its values, RecipeItemId 0 taking
  // NextAvailableID; a stored one is updated. Without a database it does
  // nothing. An ingredient without a food raises and writes nothing. Commits
  // unless the caller's nested transaction is open; a failure rolls back,
  // leaves RecipeItemId as it was and raises.
  void Store(clsDatabase& db);
  // (Re)loads the food of FoodId; never raises (see Food).
  void LoadFood(clsDatabase& db);

  // The factor that scales the held food's values to this ingredient, its
  // share of the food (FoodBasis::StoredShare); 1.0 with no food held.
  // Loads nothing.
  double GetDisplayMultiplier() const;
  // Whether the held food has that FoodID; loads nothing.
  bool HasFood(qint64 foodId) const;
  // The food's Calories scaled by the multiplier, loading the food when
  // needed; 0 without a food.
  double TotalCalories(clsDatabase& db);
  // Whether a food is held after loading it when needed.
  bool IsFoodLoaded(clsDatabase& db);

  // One INSERT statement of the row for a transfer import; update changes
  // nothing, an ingredient is always inserted. Runs nothing.
  QString SqlSave(bool update = false) const;

private:
  clsFoodRef mFood;
};

using clsRecipeItemRef = std::shared_ptr<clsRecipeItem>;
