#include "data/clsDatabase.h"

#include "core/Universals.h"

// The exercise energy log: the catalogue of activities with their energy
// rate in kcal per hour and pound (table ExerciseLog) and the minutes and
// steps a client logged per activity and day (table UserExerciseLog).

namespace {

QString Day(const NullableDate& date) { return Universals::TrimTime(date).SQLDateTime(); }

}  // namespace

RecordSetRef clsDatabase::ExerciseLogsGet() {
  return SelectVerified(QStringLiteral("SELECT * FROM ExerciseLog ORDER BY ExerciseName"));
}

RecordSetRef clsDatabase::UserExerciseLogGetDates(qint32 userId) {
  return SelectVerified(
      QStringLiteral("SELECT DISTINCT UserExerciseLog.ExerciseDate FROM UserExerciseLog WHERE UserID = ") +
      VarTypes::ToStringCode(userId) + QStringLiteral(" ORDER BY ExerciseDate"));
}

RecordSetRef clsDatabase::UserExerciseLogsGet(qint32 userId, const NullableDate& date) {
  return SelectVerified(
      QStringLiteral("SELECT UserExerciseLog.*, ExerciseLog.ExerciseName, ExerciseLog.CaloriesPerHour FROM "
                     "UserExerciseLog INNER JOIN ExerciseLog ON ExerciseLog.ExerciseID = UserExerciseLog.ExerciseID "
                     "WHERE UserID = ") +
      VarTypes::ToStringCode(userId) + QStringLiteral(" AND ExerciseDate = '") + Day(date) +
      QStringLiteral("' ORDER BY ExerciseName"));
}

void clsDatabase::UserExerciseLogAdd(qint32 userId, qint32 activityId, const NullableDate& date, qint32 duration,
                                     qint32 steps) {
  ExecuteCommitted(Universals::JoinToString(
      "INSERT INTO UserExerciseLog (UserID, ExerciseID, ExerciseDate, Duration, StepsTaken) ", "VALUES (", userId, ", ",
      activityId, ", '", date.Value(), "', ", duration, ", ", steps, ")"));
}

void clsDatabase::UserExerciseLogDeleteByDate(qint32 userId, const NullableDate& date) {
  ExecuteCommitted(QStringLiteral("DELETE FROM UserExerciseLog WHERE UserID = ") + VarTypes::ToStringCode(userId) +
                   QStringLiteral(" AND ExerciseDate = '") + Day(date) + u'\'');
}

void clsDatabase::UserExerciseLogSaveDay(qint32 userId, const NullableDate& date,
                                         const QList<udtUserExerciseLogItem>& items) {
  // Rows are written at midnight, where the day's delete finds them again.
  const NullableDate day = Universals::TrimTime(date);
  InTransaction([&] {
    UserExerciseLogDeleteByDate(userId, day);
    for (const udtUserExerciseLogItem& item : items) {
      UserExerciseLogAdd(userId, item.ExerciseID, day, item.Duration, item.StepsTaken);
    }
  });
}

RecordSetRef clsDatabase::ReportGetExerciseCaloricBudget(qint32 userId, const NullableDate& startDate,
                                                         const NullableDate& endDate, double weight) {
  return SelectVerified(
      QStringLiteral("SELECT ExerciseDate, Sum(Duration * CaloriesPerHour / 60 * ") + VarTypes::ToStringCode(weight) +
      QStringLiteral(") AS Calories, SUM(StepsTaken) AS StepsTaken ") + QStringLiteral("FROM ExerciseLog ") +
      QStringLiteral("INNER JOIN UserExerciseLog ON UserExerciseLog.ExerciseID = ExerciseLog.ExerciseID ") +
      QStringLiteral("INNER JOIN [User] ON [User].UserID = UserExerciseLog.UserID ") +
      QStringLiteral("WHERE UserExerciseLog.UserID = ") + VarTypes::ToStringCode(userId) +
      QStringLiteral(" AND ExerciseDate >= '") + Universals::MinTime(startDate).SQLDateTime() + QStringLiteral("' ") +
      QStringLiteral("AND ExerciseDate <= '") + Universals::MaxTime(endDate).SQLDateTime() +
      QStringLiteral("' GROUP BY ExerciseDate"));
}
