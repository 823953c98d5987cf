#include "data/MealRows.h"

#include "core/Universals.h"

namespace MealRows {

QString Day(const NullableDate& date) { return Universals::TrimTime(date).SQLDateTime(); }

void CopyFoodColumns(const RecordSet& row, DatabaseRecord& record) {
  record.IntegerColumn(QStringLiteral("FoodID"), row.Field(u"FoodID").IntegerValue());
  record.DoubleColumn(QStringLiteral("GramWeight"), row.Field(u"GramWeight").DoubleValue());
  // A NULL measure is copied as empty text.
  record.Column(QStringLiteral("Measure"), row.Field(u"Measure").StringValue());
  record.DoubleColumn(QStringLiteral("NumberOfServings"), row.Field(u"NumberOfServings").DoubleValue());
  const DatabaseField measureId = row.Field(u"MeasureID");
  if (measureId.IsNull()) {
    record.NullColumn(QStringLiteral("MeasureID"));
  } else {
    record.IntegerColumn(QStringLiteral("MeasureID"), measureId.IntegerValue());
  }
}

}  // namespace MealRows
