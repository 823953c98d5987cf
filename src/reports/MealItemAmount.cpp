#include "reports/MealItemAmount.h"

#include "framework/Database.h"
#include "framework/Format.h"

MealItemFactors MealItemFactors::Of(qint64 foodId, double gramWeight, double servings, double servingSize) {
  MealItemFactors factors;
  factors.Gram = float(gramWeight);
  if (foodId < 0) {
    factors.Serving = float(UserFoodServings(servings, servingSize));
    factors.Gram = 100;
  } else {
    factors.Serving = float(servings);
  }
  if (factors.Gram == 0) factors.Gram = 100;
  return factors;
}

double GroceryRecipeServings(const RecordSet& row) {
  return MealItemFactors::Of(row.Field(u"FoodID").IntegerValue(), row.Field(u"GramWeight").DoubleValue(),
                             row.Field(u"SumOfNumberOfServings").DoubleValue(), row.Field(u"ServingSize").DoubleValue())
      .Amount(1.0);
}

std::optional<double> StoredAmount(const RecordSet& row, QAnyStringView column) {
  const DatabaseField field = row.Field(column);
  if (field.IsNull()) return std::nullopt;
  return field.DoubleValue();
}

QString ServingsText(double servings) { return Format(servings, QStringLiteral("-##0.00")); }
