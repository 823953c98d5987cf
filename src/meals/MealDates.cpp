#include "meals/MealDates.h"

#include "data/clsDatabase.h"

#include <QDate>

namespace MealDates {

QStringList YearRows() {
  QStringList rows;
  for (qint64 year = kFirstYear; year <= kLastYear; ++year) rows.append(QString::number(year));
  return rows;
}

QStringList MonthNames() {
  return QStringLiteral("January|February|March|April|May|June|July|August|September|October|November|December")
      .split(u'|');
}

qint64 YearRow(qint64 year) { return year >= kFirstYear && year <= kLastYear ? year - kFirstYear : -1; }

NullableDate BuildDate(qint64 year, qint64 month, qint64 day, const NullableDate& shown) {
  if (day == 0) day = shown.Day();
  while (!QDate::isValid(int(year), int(month), int(day)) && day > 28) --day;
  if (!QDate::isValid(int(year), int(month), int(day))) return NullableDate();
  return NullableDate(QDate(int(year), int(month), int(day)));
}

std::vector<NullableDate> DaysWithMeals(clsDatabase& db, qint32 userId) { return db.MealItemDates(userId); }

}  // namespace MealDates
