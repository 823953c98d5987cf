#include "nutrition/clsRecipeSummary.h"

#include "core/VarTypes.h"
#include "data/BuiltInSchema.h"
#include "data/FoodBasis.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"
#include "nutrition/RecipeStatements.h"

#include <QVariantList>

clsRecipeSummary::clsRecipeSummary() {
  // The start-up check's record of recipes to total watches these columns.
  strColumns = BuiltInSchema::RecipeTotalColumns();
  for (const QString& column : strColumns) dctTotals.insert(column, 0.0);
}

void clsRecipeSummary::AddIngredient(const RecordSet& row, double recipeServings) {
  const double servings = row.Field(u"NumberOfServings").DoubleValue();
  const double gramWeight = row.Field(u"GramWeight").DoubleValue();
  const double servingSize = row.Field(u"ServingSize").DoubleValue();
  const qint64 foodId = row.Field(u"FoodID").IntegerValue();
  // A recipe of no servings has no per-serving values to write.
  if (recipeServings <= 0) {
    mServingsValid = false;
    return;
  }
  const DatabaseField servingGrams = row.Field(u"ServingGrams");
  double factor = 0.0;
  if (foodId > 0) {
    factor = servings * gramWeight / 100.0;
  } else if (gramWeight > 0 && servingGrams && servingGrams.DoubleValue() > 0) {
    factor = FoodBasis::UserFoodShare(servings, gramWeight, servingSize, servingGrams.DoubleValue());
  } else if (servingSize > 0) {
    factor = servings / servingSize;
  }
  factor /= recipeServings;
  for (const QString& column : strColumns) {
    const DatabaseField value = row.Field(column);
    if (value.IsNull()) continue;
    mKnown.insert(column);
    dctTotals[column] += value.DoubleValue() * factor;
  }
}

bool clsRecipeSummary::UpdateSummaryFood(clsDatabase& db, const QString& summaryFoodId) {
  if (!VarTypes::IsNumericStringKX(summaryFoodId) || !mServingsValid) return false;
  try {
    const std::shared_ptr<Database> connection = db.Connection();
    if (!connection) return false;
    auto* sqlite = dynamic_cast<SQLiteDatabase*>(connection.get());
    if (sqlite == nullptr) return false;
    // The text has passed the numeric test, so it goes in as it is.
    const QString where = QStringLiteral(" where FoodID = ") + summaryFoodId;
    QStringList assignments, held;
    QVariantList values;
    for (const QString& column : strColumns) {
      if (!dctTotals.contains(column)) continue;
      assignments << column + QStringLiteral(" = ?");
      held << column + QStringLiteral(" IS ?");
      // Unknown in every ingredient stays unknown rather than becoming 0.
      values << (mKnown.contains(column) ? QVariant(dctTotals.value(column)) : QVariant());
    }
    // The health check totals every recipe at every start: a summary food
    // that already holds the totals, as nearly all do, is not written again.
    const RecordSetRef row = sqlite
                                 ->Prepare(QStringLiteral("select ") + held.join(QStringLiteral(" and ")) +
                                           QStringLiteral(" from Food") + where)
                                 ->SQLSelect(values);
    if (!row || connection->Error() || row->Eof()) return false;
    const bool holds = row->IdxField(1).IntegerValue() != 0;
    row->Close();
    if (holds) return true;
    mWritten = true;
    RecipeStatements::Write(db, QStringLiteral("update Food set ") + assignments.join(QStringLiteral(", ")) + where,
                            values);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
