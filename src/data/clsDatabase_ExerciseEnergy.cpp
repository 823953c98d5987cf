#include "data/clsDatabase.h"

#include "core/Universals.h"

RecordSetRef clsDatabase::ExerciseEnergyList() {
  return SelectVerified(QStringLiteral("SELECT ExerciseEnergyNeeds.* FROM ExerciseEnergyNeeds;"));
}

RecordSetRef clsDatabase::ExerciseEnergyListUser(qint32 userId) {
  return SelectVerified(
      Universals::JoinToString("SELECT ExerciseEnergyNeeds.ExerciseEnergyID, ExerciseEnergyNeeds.ExerciseName, ",
                               "ExerciseEnergyNeeds.CaloriesPerHour, UserExerciseEnergyNeeds.UserID, ",
                               "UserExerciseEnergyNeeds.Duration, UserExerciseEnergyNeeds.Frequency ",
                               "FROM UserExerciseEnergyNeeds INNER JOIN ExerciseEnergyNeeds ON ",
                               "UserExerciseEnergyNeeds.ExerciseEnergyID = ExerciseEnergyNeeds.ExerciseEnergyID ",
                               "Where (UserExerciseEnergyNeeds.UserID) = ", userId, ";"));
}

RecordSetRef clsDatabase::UserExerciseEnergyGetForExport(const QList<qint32>& clientIds) {
  return SelectVerified(
      QStringLiteral(
          "SELECT UserExerciseEnergyNeeds.* FROM UserExerciseEnergyNeeds WHERE UserExerciseEnergyNeeds.UserID IN ") +
      IdList(clientIds));
}

void clsDatabase::ExerciseEnergyListDelete(qint32 userId) {
  const QString sql = ExerciseEnergyListDelete_RawSql(userId);
  if (!sql.isEmpty()) ExecuteCommitted(sql);
}

void clsDatabase::ExerciseEnergyListAdd(qint32 userId, qint32 exerciseEnergyId, double duration, double frequency) {
  const QString sql = ExerciseEnergyListAdd_RawSql(userId, exerciseEnergyId, duration, frequency);
  if (!sql.isEmpty()) ExecuteCommitted(sql);
}

QString clsDatabase::ExerciseEnergyListDelete_RawSql(qint32 userId) const {
  return Universals::JoinToString("delete from UserExerciseEnergyNeeds WHERE UserExerciseEnergyNeeds.UserID=", userId,
                                  "; ");
}

QString clsDatabase::ExerciseEnergyListAdd_RawSql(qint32 userId, qint32 exerciseEnergyId, double duration,
                                                  double frequency) const {
  return Universals::JoinToString(
      "INSERT INTO UserExerciseEnergyNeeds (UserID, ExerciseEnergyID, Duration, Frequency) ", "VALUES (", userId, ",",
      exerciseEnergyId, ",", duration, ",", frequency, "); ");
}
