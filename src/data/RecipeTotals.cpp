#include "data/RecipeTotals.h"

#include "data/BuiltInSchema.h"

RecipeTotals::RecipeTotals() : mColumns(BuiltInSchema::RecipeTotalColumns()) {
  for (const QString& column : mColumns) mTotals.insert(column, 0.0);
}

void RecipeTotals::Add(const std::function<std::optional<double>(const QString& column)>& amount, double factor,
                       const QSet<QString>& partial) {
  for (const QString& column : mColumns) {
    const std::optional<double> value = amount(column);
    if (!value) {
      mIncomplete.insert(column);
      continue;
    }
    mKnown.insert(column);
    mTotals[column] += *value * factor;
    if (partial.contains(column)) mIncomplete.insert(column);
  }
}

std::optional<double> RecipeTotals::Total(const QString& column) const {
  if (!mKnown.contains(column)) return std::nullopt;
  return mTotals.value(column);
}

QSet<QString> RecipeTotals::Partial() const { return mIncomplete & mKnown; }
