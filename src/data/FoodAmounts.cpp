#include "data/FoodAmounts.h"

#include <QHash>
#include <cmath>

namespace FoodAmounts {

double MaxAmount(const QString& column) {
  // Ten times the template's largest amount, rounded up to one significant
  // digit (table salt's sodium 38,758 mg: 400,000). B12, which the template
  // holds for two dairy foods only, and Fol, which it never holds, take the
  // limits of vitamin B6 and folate.
  static const QHash<QString, double> limits{{QStringLiteral("Calories"), 9000},
                                             {QStringLiteral("Fat"), 2000},
                                             {QStringLiteral("SaturatedFat"), 1000},
                                             {QStringLiteral("MonoFat"), 700},
                                             {QStringLiteral("PolyFat"), 800},
                                             {QStringLiteral("Cholesterol"), 20000},
                                             {QStringLiteral("Sodium"), 400000},
                                             {QStringLiteral("Carbohydrates"), 1000},
                                             {QStringLiteral("Fiber"), 500},
                                             {QStringLiteral("Sugars"), 1000},
                                             {QStringLiteral("Protein"), 400},
                                             {QStringLiteral("A"), 600000},
                                             {QStringLiteral("Thi"), 10},
                                             {QStringLiteral("Rib"), 9},
                                             {QStringLiteral("Nia"), 200},
                                             {QStringLiteral("B6"), 4000},
                                             {QStringLiteral("B12"), 4000},
                                             {QStringLiteral("Fol"), 20000},
                                             {QStringLiteral("C"), 3000},
                                             {QStringLiteral("Calc"), 20000},
                                             {QStringLiteral("Iron"), 600},
                                             {QStringLiteral("Mag"), 5000},
                                             {QStringLiteral("Pot"), 30000},
                                             {QStringLiteral("Zn"), 90},
                                             {QStringLiteral("Phosphorus"), 9000},
                                             {QStringLiteral("Folate"), 20000},
                                             {QStringLiteral("D"), 4000},
                                             {QStringLiteral("E"), 500},
                                             {QStringLiteral("ServingSize"), kMaxServings}};
  return limits.value(column, 0);
}

bool IsWithinLimit(double value, double limit) { return std::isfinite(value) && value <= limit; }

}  // namespace FoodAmounts
