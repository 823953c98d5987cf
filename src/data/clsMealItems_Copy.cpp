#include "data/clsMealItems.h"

#include "core/CommonDialogs.h"
#include "core/DateExt.h"
#include "core/Universals.h"
#include "data/clsDatabase.h"

#include <QDate>
#include <set>

namespace {

// The days on which the client has meal items, ascending.
std::set<QDate> MealDays(clsDatabase& db, qint32 userId) {
  std::set<QDate> days;
  for (const NullableDate& day : db.MealItemDates(userId)) days.insert(day.Value().date());
  return days;
}

}  // namespace

void clsMealItems::CopyTo(qint32 fromUserId, qint32 toUserId, const NullableDate& fromDate,
                          const NullableDate& toDate) {
  // Emptying the target first would leave nothing to copy.
  if (fromUserId == toUserId && DateExt::SameDate(fromDate, toDate)) {
    Universals::ThrowError(-1, QStringLiteral("A day cannot be copied onto itself."));
  }
  clsDatabase& db = Db();
  const qint64 count = db.MealItemsCount(toUserId, toDate, toDate);
  if (count > 0 &&
      CommonDialogs::NYDialog(QString(),
                              QStringLiteral("Meals already exist for this date. Would you like to overwrite them? "
                                             "Click Yes to overwrite, or No to cancel and choose another date."),
                              QString(), 0) != 1) {
    Universals::ThrowError(-2147220991, QStringLiteral("clsMealItems: Cannot Copy Meal to Selected Date."));
  }
  // The target day is replaced whole or keeps what it had.
  db.InTransaction([&] {
    if (count > 0) db.MealItemDelete(toUserId, toDate);
    db.CopyMeal(fromUserId, toUserId, fromDate, toDate);
  });
}

clsMealItems::CopiedDays clsMealItems::CopyFrom(qint32 fromUserId, qint32 toUserId, NullableDate startDate) {
  clsDatabase& db = Db();
  const std::set<QDate> sourceDays = MealDays(db, fromUserId);
  if (sourceDays.empty()) Universals::ThrowError(-1, QStringLiteral("The chosen client has no meals to copy."));
  const std::set<QDate> occupied = MealDays(db, toUserId);
  // Calendar days, so a change of clock time never writes a day twice.
  QDate working = startDate.Value().date();
  CopiedDays copied;
  db.InTransaction([&] {
    CopiedDays written;
    for (const QDate& day : sourceDays) {
      while (occupied.count(working) > 0) working = working.addDays(1);
      if (!written.First.isValid()) written.First = working;
      db.CopyMeal(fromUserId, toUserId, NullableDate(day), NullableDate(working));
      written.Last = working;
      ++written.Count;
      working = working.addDays(1);
    }
    db.CopiedMealInfoUpdated(fromUserId, toUserId, NullableDate(written.First));
    copied = written;
  });
  return copied;
}

bool clsMealItems::HasMealDays(clsDatabase& database, qint32 userId) { return !MealDays(database, userId).empty(); }

void clsMealItems::DeleteMealDates(qint32 userId, const NullableDate& startDate, const NullableDate& endDate) {
  Db().MealItemDeleteRange(userId, startDate, endDate);
}
