#include "data/clsDatabase.h"

#include "core/DateExt.h"
#include "core/Universals.h"
#include "data/MealRows.h"

// Copies of a client's meal days to another client or day, the line a plan
// copy adds to the meal history, and the delete of a range of meal days.

using MealRows::Day;

void clsDatabase::CopyMeal(qint32 fromUserId, qint32 toUserId, const NullableDate& fromDate,
                           const NullableDate& toDate) {
  const QString items = Universals::JoinToString("INSERT INTO MealItem ( MealCode, FoodID, GramWeight, Measure, ",
                                                 "NumberOfServings, UserID, MealDate, MeasureID ) ",
                                                 "SELECT MealItem.MealCode, MealItem.FoodID, MealItem.GramWeight, ",
                                                 "MealItem.Measure, MealItem.NumberOfServings, ", toUserId,
                                                 " AS Expr1, ", "'", Day(toDate), "' AS Expr2, MealItem.MeasureID ",
                                                 "FROM MealItem ", "WHERE MealItem.UserID=", fromUserId, " AND ",
                                                 "MealItem.MealDate='", Day(fromDate), "';");
  const QString notes = Universals::JoinToString(
      "INSERT INTO MealSuggestion ( MealCode, UserID, MealDate, Suggestion ) ", "SELECT MealSuggestion.MealCode, ",
      toUserId, " AS Expr1, ", "'", Day(toDate), "' AS Expr2 , Suggestion ", "FROM MealSuggestion ",
      "WHERE MealSuggestion.UserID=", fromUserId, " AND ", "MealSuggestion.MealDate='", Day(fromDate), "';");
  // A day is copied with its notes or not at all.
  InTransaction([&] {
    ExecuteCommitted(items);
    ExecuteCommitted(notes);
  });
}

void clsDatabase::CopiedMealInfoUpdated(qint64 fromUserId, qint64 toUserId, const NullableDate& startDate) {
  const QString starting = DateExt::ShortDate(startDate);
  const NullableDate now = NullableDate::Now();
  const RecordSetRef source = SelectVerified(
      Universals::JoinToString("SELECT FirstName, LastName FROM [User]  WHERE User.UserID = ", fromUserId, ";"), true);
  const bool sourceFound = !source->Eof();
  const QString sourceName =
      sourceFound ? source->Field(u"FirstName").StringValue() + u' ' + source->Field(u"LastName").StringValue()
                  : QString();
  source->Close();
  const RecordSetRef target = SelectVerified(
      Universals::JoinToString("Select Mealhistory from [User] where User.Userid = ", toUserId, ";"), true);
  const bool targetFound = !target->Eof();
  const QString history = targetFound ? target->Field(u"MealHistory").StringValue() : QString();
  target->Close();
  if (!sourceFound || !targetFound) Universals::ThrowError(0, QStringLiteral("Record not found."));

  const QString line = DateExt::ShortDate(now) + QStringLiteral(" - Meals Copied from ") + sourceName +
                       QStringLiteral(" Starting on ") + starting + u'.';
  const QString updated = history + QStringLiteral("\r\n") + line;
  ExecuteCommitted(QStringLiteral("Update User set MealHistory = '") + FixQuote(updated) +
                   QStringLiteral("'  where UserID = ") + VarTypes::ToStringCode(toUserId));
}

void clsDatabase::MealItemDeleteRange(qint32 userId, const NullableDate& startDate, const NullableDate& endDate) {
  const QString range = Universals::JoinToString(" where UserID=", userId, " and MealDate >= '", Day(startDate),
                                                 "' and MealDate <='", Day(endDate), "'; ");
  // Items and notes of the range go together.
  InTransaction([&] {
    ExecuteCommitted(QStringLiteral("delete from MealItem") + range);
    ExecuteCommitted(QStringLiteral("delete from MealSuggestion") + range);
  });
}
