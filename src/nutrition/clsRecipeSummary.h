#pragma once

#include "framework/Database.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class clsDatabase;

// Recomputes a recipe's per-serving values from its ingredient rows and
// writes them into the recipe's summary food. One accumulator serves one
// recipe: fed each ingredient row once, then asked once to write.
//
// Sums the 26 columns Calories, Fat, Sodium, Carbohydrates, SaturatedFat,
// Cholesterol, Protein, Fiber, Sugars, Pot, A, Thi, Rib, Nia, B6, B12, Fol,
// C, Calc, Iron, Mag, Zn, Phosphorus, Folate, MonoFat and PolyFat; the
// summary food's other columns (TransFat, D, E among them) stay as they are.
// It keeps no shared state, so the health check's worker thread may use it.
class clsRecipeSummary {
public:
  clsRecipeSummary();

  // Adds one ingredient's share of a recipe serving to every total. The
  // row is RecipeItem joined with Food: NumberOfServings, GramWeight,
  // ServingSize, ServingGrams, FoodID and the summed columns (NULL adds
  // nothing, and a column NULL in every row is written as NULL). Each counts
  // its share of its food (FoodBasis::StoredShare), as the planner and the
  // recipe window do. A recipe of 0 servings or less adds nothing and
  // makes UpdateSummaryFood answer false. A missing column raises.
  void AddIngredient(const RecordSet& row, double recipeServings);
  // Writes the totals, unrounded, into the Food row of that identifier by
  // the data-access object's rules (committed unless a nested transaction is
  // open); a row that holds them already is not written again. False, with
  // nothing written, for an identifier that is not a number, a food without
  // a row, a recipe without servings, no database or a failed select; false
  // too for a failed update, which is rolled back. Raises nothing.
  bool UpdateSummaryFood(clsDatabase& db, const QString& summaryFoodId);
  // Whether UpdateSummaryFood wrote the row.
  bool Written() const { return mWritten; }

private:
  QHash<QString, double> dctTotals;
  // The columns some ingredient row holds a value of.
  QSet<QString> mKnown;
  QStringList strColumns;
  bool mServingsValid = true;
  bool mWritten = false;
};
