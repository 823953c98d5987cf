#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Database;
class PartialNutrients;
class RecordSet;

// A recipe's nutrients per serving, summed from its ingredients over every
// nutrient column of Food (BuiltInSchema::RecipeTotalColumns): the recipe
// window's save and the start-up check total alike. A value an ingredient
// lacks (NULL) adds nothing and no ingredient holding it leaves the total
// unknown; a total that some ingredient lacks, or holds only in part (a
// recipe used as an ingredient), is partial: the summary food keeps the
// known part and PartialNutrients records it.
class RecipeTotals {
public:
  RecipeTotals();

  // One ingredient: amount gives its stored amount of a column (none for
  // NULL), factor turns stored amounts into its share of one serving, and
  // partial names the columns it holds only in part.
  void Add(const std::function<std::optional<double>(const QString& column)>& amount, double factor,
           const QSet<QString>& partial);

  // The recipe's ingredient rows as the file holds them: RecipeItem joined
  // with Food, with ServingGrams.
  static QString StoredIngredientsSql(qint64 recipeId);
  // One such row, counted by its share of its food (FoodBasis::StoredShare)
  // over the recipe's servings; a missing column raises.
  void AddStored(const RecordSet& row, double recipeServings, const PartialNutrients* partial);
  // Every ingredient row the file holds of the recipe, the reads of the
  // recipe window's save and the start-up check alike, so that a total
  // the window wrote is the one the check finds. Raises what the read does.
  static RecipeTotals OfStoredRecipe(Database& data, qint64 recipeId, double recipeServings,
                                     const PartialNutrients& partial);

  const QStringList& Columns() const { return mColumns; }
  // None when no ingredient holds the column.
  std::optional<double> Total(const QString& column) const;
  // The known totals that lack part of their value.
  QSet<QString> Partial() const;

private:
  QStringList mColumns;
  QHash<QString, double> mTotals;
  QSet<QString> mKnown;
  QSet<QString> mIncomplete;
};
