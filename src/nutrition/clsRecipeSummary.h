#pragma once

#include "data/PartialNutrients.h"
#include "data/RecipeTotals.h"
#include "framework/Database.h"

#include <QString>

class clsDatabase;

// Recomputes a recipe's per-serving values from its ingredient rows and
// writes them into the recipe's summary food, with the record of the
// totals that lack part of their value (PartialNutrients). One accumulator
// serves one recipe: fed each ingredient row once, then asked once to
// write.
//
// Sums every nutrient column of Food (RecipeTotals), TransFat, D, E,
// chromium, copper, selenium, iodine, K, alcohol and caffeine among them.
// It keeps no shared state, so the health check's worker thread may use it.
class clsRecipeSummary {
public:
  // partial: the record of the ingredients' own partial values (a recipe
  // used as an ingredient); none for an empty record.
  explicit clsRecipeSummary(const PartialNutrients* partial = nullptr);

  // Adds one ingredient's share of a recipe serving to every total. The
  // row is RecipeItem joined with Food: NumberOfServings, GramWeight,
  // ServingSize, ServingGrams, FoodID and the summed columns (NULL adds
  // nothing, and a column NULL in every row is written as NULL). Each counts
  // its share of its food (FoodBasis::StoredShare), as the planner and the
  // recipe window do. A recipe of 0 servings or less adds nothing and
  // makes UpdateSummaryFood answer false. A missing column raises.
  void AddIngredient(const RecordSet& row, double recipeServings);
  // Writes the totals, unrounded, and the record of the partial ones into
  // the Food row of that identifier by the data-access object's rules
  // (committed unless a nested transaction is open); a row that holds them
  // already is not written again. False, with nothing written, for an
  // identifier that is not a number, a food without a row, a recipe without
  // servings, no database or a failed select; false too for a failed
  // update, which is rolled back. Raises nothing.
  bool UpdateSummaryFood(clsDatabase& db, const QString& summaryFoodId);
  // Whether UpdateSummaryFood wrote the row.
  bool Written() const { return mWritten; }

private:
  const PartialNutrients* mPartial;
  RecipeTotals mTotals;
  bool mServingsValid = true;
  bool mWritten = false;
};
