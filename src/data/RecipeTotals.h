#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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
