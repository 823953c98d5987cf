#include "nutrition/ExchangeChoices.h"

#include "data/clsMealItem.h"
#include "data/clsMealItems.h"
#include "data/clsMeasures.h"
#include "data/mudtMeasure.h"
#include "nutrition/FoodBrowser.h"

#include <QSet>

namespace ExchangeChoices {

namespace {

// The measure every food can be weighed in: one gram.
constexpr qint64 kGramMeasureId = 9;

}  // namespace

MeasureRows MeasureRowsFor(qint64 foodId, const clsMeasures& measures, qint64 foodDisplayType) {
  MeasureRows result;
  for (qint64 position = 1; position <= measures.Count(); ++position) {
    const mudtMeasureRef measure = measures.Item(position);
    if (!measure) continue;
    result.Rows.append({FoodBrowser::MeasureCaption(foodId, *measure, foodDisplayType), measure->MeasureID});
    result.UsOnly = foodId > 0 || (foodDisplayType != 0 && measure->MeasureID != kGramMeasureId);
  }
  return result;
}

QList<NullableDate> DaysWithMeals(const clsMealItems& items) {
  QList<NullableDate> days;
  QSet<QDate> seen;
  for (qint64 position = 1; position <= items.Count(); ++position) {
    const clsMealItemRef item = items.Item(position);
    if (!item || item->MealDate.IsNil()) continue;
    const QDate day = item->MealDate.Value().date();
    if (seen.contains(day)) continue;
    seen.insert(day);
    days.append(NullableDate(day));
  }
  return days;
}

bool RangeReversed(const NullableDate& start, const NullableDate& end) {
  if (start.IsNil() || end.IsNil()) return false;
  return start.Value().date() > end.Value().date();
}

QString ReversedRangeMessage() {
  return QStringLiteral("Please select an end date that is the same or later than the start date.");
}

}  // namespace ExchangeChoices
