#include "data/clsDatabase.h"

#include "core/Universals.h"
#include "framework/Dictionary.h"

// The exercise library (table Exercise) and the clients' workout entries
// (table UserExercise). Supplied exercises have positive identifiers; those
// that users make count down from -1.

namespace {

QString Day(const NullableDate& date) { return Universals::TrimTime(date).SQLDateTime(); }

}  // namespace

// ---- library ----

RecordSetRef clsDatabase::ExercisesGet() {
  return SelectVerified(QStringLiteral("SELECT * FROM Exercise ORDER BY ExerciseName;"));
}

qint32 clsDatabase::ExerciseNextUserId() {
  const RecordSetRef rows = SelectVerified(QStringLiteral("SELECT Min([ExerciseID]) AS MinID FROM Exercise;"), true);
  const qint64 minId = rows->Eof() ? 0 : rows->Field("MinID").IntegerValue();
  rows->Close();
  return minId - 1 < 0 ? qint32(minId - 1) : -1;
}

qint32 clsDatabase::ExerciseAdd(const QString& name, basMain::ExerciseTypeEnum type, const QString& transferId,
                                qint32 exerciseId) {
  const qint32 id = exerciseId == 0 ? ExerciseNextUserId() : exerciseId;
  const QString sql = QStringLiteral("INSERT INTO Exercise ( ") +
                      QStringLiteral("ExerciseID, ExerciseName, ExerciseType, TransferID) ") +
                      QStringLiteral("VALUES (") + VarTypes::ToStringCode(id) + QStringLiteral(", '") + FixQuote(name) +
                      QStringLiteral("', ") + VarTypes::ToStringCode(qint64(type)) + QStringLiteral(",'") +
                      FixQuote(transferId) + QStringLiteral("');");
  ExecuteCommitted(sql);
  return id;
}

QString clsDatabase::ExerciseAdd_RawSql(qint64 exerciseId, const QString& name, basMain::ExerciseTypeEnum type,
                                        const QString& transferId) {
  return QStringLiteral("INSERT INTO Exercise ( ") +
         QStringLiteral("ExerciseID, ExerciseName, ExerciseType, TransferID) ") + QStringLiteral("VALUES (") +
         VarTypes::ToStringCode(exerciseId) + QStringLiteral(", ") + EscString(name) + QStringLiteral(", ") +
         VarTypes::ToStringCode(qint64(type)) + QStringLiteral(",'") + FixQuote(transferId) + QStringLiteral("');");
}

QString clsDatabase::ExerciseEdit_RawSql(qint32 exerciseId, const QString& name, basMain::ExerciseTypeEnum type) {
  return QStringLiteral("UPDATE Exercise SET ExerciseName = ") + EscString(name) + QStringLiteral(", ExerciseType=") +
         VarTypes::ToStringCode(qint64(type)) + QStringLiteral(" WHERE ExerciseID=") +
         VarTypes::ToStringCode(exerciseId) + u';';
}

void clsDatabase::ExerciseEdit(qint32 exerciseId, const QString& name, basMain::ExerciseTypeEnum type) {
  const QString sql = ExerciseEdit_RawSql(exerciseId, name, type);
  if (sql.isEmpty()) return;
  ExecuteCommitted(sql);
}

void clsDatabase::ExerciseDelete(qint32 exerciseId) {
  // The library row and every client's entries of it go together: a failure
  // keeps both, so no entry is left naming a missing exercise.
  InTransaction([&] {
    UserExerciseDeleteExercise(exerciseId);
    ExecuteCommitted(QStringLiteral("delete  FROM Exercise WHERE ExerciseID=") + VarTypes::ToStringCode(exerciseId) +
                     u';');
  });
}

void clsDatabase::UserExerciseDeleteExercise(qint32 exerciseId) {
  ExecuteCommitted(QStringLiteral("delete  FROM UserExercise WHERE ExerciseID=") + VarTypes::ToStringCode(exerciseId) +
                   u';');
}

// ---- workout entries ----

RecordSetRef clsDatabase::UserExercisesGet(qint32 userId, const NullableDate& date) {
  QString sql =
      QStringLiteral("SELECT * FROM UserExercise ") + QStringLiteral("WHERE UserID=") + VarTypes::ToStringCode(userId);
  if (date.IsNil()) {
    sql += u';';
  } else {
    sql += QStringLiteral(" AND ExerciseDate='") + Day(date) + QStringLiteral("';");
  }
  return SelectVerified(sql);
}

RecordSetRef clsDatabase::ExerciseItemsGet(qint32 userId, const NullableDate& date) {
  QString sql;
  if (date.IsNil()) {
    sql = QStringLiteral(" SELECT UserExercise.* FROM UserExercise  Where UserExercise.UserID = ") +
          VarTypes::ToStringCode(userId);
  } else {
    sql = QStringLiteral(" SELECT UserExercise.* FROM UserExercise  WHERE UserExercise.UserID = ") +
          VarTypes::ToStringCode(userId) + QStringLiteral(" AND UserExercise.ExerciseDate = '") + Day(date) + u'\'';
  }
  return SelectVerified(sql);
}

void clsDatabase::UserExerciseDelete(qint32 userId, const NullableDate& date) {
  ExecuteCommitted(QStringLiteral("delete  FROM UserExercise WHERE UserID=") + VarTypes::ToStringCode(userId) +
                   QStringLiteral(" AND ExerciseDate = '") + Day(date) + QStringLiteral("';"));
}

QString clsDatabase::UserExerciseAdd_RawSql(qint32 userId, qint32 exerciseId, const NullableDate& date,
                                            basMain::ExerciseCodeEnum code, qint32 setNumber, qint32 reps, float weight,
                                            float goal, float time, float distance, float speed, qint32 heartRate) {
  return Universals::JoinToString("INSERT INTO UserExercise ( ",
                                  "UserID, ExerciseDate, ExerciseCode, ExerciseID, sets, Reps, Weight, Goal, ",
                                  "[Time], Distance, Speed, HeartRate) ", "VALUES (", userId, ",'", date.Value(), "',",
                                  qint64(code), ",", exerciseId, ",", setNumber, ",", reps, ",", weight, ",", goal, ",",
                                  time, ",", distance, ",", speed, ",", heartRate, ");");
}

void clsDatabase::UserExerciseAdd(qint32 userId, qint32 exerciseId, const NullableDate& date,
                                  basMain::ExerciseCodeEnum code, qint32 setNumber, qint32 reps, float weight,
                                  float goal, float time, float distance, float speed, qint32 heartRate) {
  const QString sql = UserExerciseAdd_RawSql(userId, exerciseId, date, code, setNumber, reps, weight, goal, time,
                                             distance, speed, heartRate);
  if (sql.isEmpty()) return;
  ExecuteCommitted(sql);
}

void clsDatabase::UserExerciseSaveDay(qint32 userId, const NullableDate& date,
                                      const QList<udtUserExerciseItem>& items) {
  // Entries are written at midnight, where the day's delete finds them again.
  const NullableDate day = Universals::TrimTime(date);
  InTransaction([&] {
    UserExerciseDelete(userId, day);
    for (const udtUserExerciseItem& item : items) {
      UserExerciseAdd(userId, item.ExerciseID, day, item.ExerciseCode, item.Sets, item.Reps, item.Weight, item.Goal,
                      item.Time, item.Distance, item.Speed, item.HeartRate);
    }
  });
}

void clsDatabase::CopyExercise(qint64 sourceUserId, qint32 targetUserId, const NullableDate& sourceDate,
                               const NullableDate& targetDate) {
  const QString columns = QStringLiteral(
      "ExerciseCode, ExerciseID, Weight, Reps, Sets, UserID, ExerciseDate, Goal, [Time], Distance, Speed, HeartRate");
  const QString sql = QStringLiteral("INSERT INTO UserExercise ( ") + columns + QStringLiteral(" ) ") +
                      QStringLiteral("SELECT ExerciseCode, ExerciseID, Weight, Reps, Sets, ") +
                      VarTypes::ToStringCode(targetUserId) + QStringLiteral(" AS Expr1, '") + Day(targetDate) +
                      QStringLiteral("' AS Expr2, Goal, [Time], Distance, Speed, HeartRate FROM UserExercise ") +
                      QStringLiteral("WHERE UserID = ") + VarTypes::ToStringCode(sourceUserId) +
                      QStringLiteral(" AND ExerciseDate = '") + Day(sourceDate) + QStringLiteral("';");
  ExecuteCommitted(sql);
}

QString clsDatabase::UserExerciseDeleteAllDates_RawSql(const Dictionary& translatedUserIds) {
  if (translatedUserIds.Count() == 0) return QString();
  QStringList ids;
  for (const QVariant& value : translatedUserIds.Values()) {
    ids << VarTypes::ToStringCode(qint64(Variant::AsDouble(value)));
  }
  return QStringLiteral("delete from UserExercise where UserID in (") + ids.join(QStringLiteral(", ")) +
         QStringLiteral("); ");
}

void clsDatabase::UserExerciseDeleteAllDates(const Dictionary& translatedUserIds) {
  const QString sql = UserExerciseDeleteAllDates_RawSql(translatedUserIds);
  if (sql.isEmpty()) return;
  ExecuteCommitted(sql);
}
