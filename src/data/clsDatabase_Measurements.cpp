#include "data/clsDatabase.h"

#include "core/Universals.h"

// Tape measurements: a client's nine girths on a date, in inches. Dates are
// stored at midnight of their day.

RecordSetRef clsDatabase::BodyMeasurementGet(qint32 userId) {
  return SelectVerified(QStringLiteral("SELECT * FROM BodyMeasurement WHERE UserID=") + VarTypes::ToStringCode(userId) +
                        QStringLiteral(" ORDER BY BodyMeasurement.MeasurementDate;"));
}

qint32 clsDatabase::BodyMeasurementAdd(qint32 userId, const NullableDate& measurementDate, double shoulders,
                                       double chest, double waist, double hips, double upperThigh, double bicep,
                                       double forearm, double lowerThigh, double calf) {
  const QString sql = Universals::JoinToString(
      "INSERT INTO BodyMeasurement ( ", "UserID, MeasurementDate, Shoulders, Waist, Hips, ",
      "Chest, UpperThigh, Bicep, Forearm, Lowerthigh, calf) ", "VALUES (", userId, ",'",
      Universals::TrimTime(measurementDate).Value(), "'", ",", shoulders, ",", waist, ",", hips, ",", chest, ",",
      upperThigh, ",", bicep, ",", forearm, ",", lowerThigh, ",", calf, ");");
  ExecuteCommitted(sql);
  return qint32(GetInsertId());
}

void clsDatabase::BodyMeasurementEdit(const NullableDate& measurementDate, double shoulders, double waist, double hips,
                                      double chest, double upperThigh, double bicep, double forearm, double lowerThigh,
                                      double calf, qint32 bodyMeasurementId) {
  const QString sql = Universals::JoinToString(
      "UPDATE BodyMeasurement SET ", "MeasurementDate ='", Universals::TrimTime(measurementDate).Value(), "'",
      ",Shoulders=", shoulders, ",Chest=", chest, ",Waist=", waist, ",Hips=", hips, ",UpperThigh=", upperThigh,
      ",Bicep=", bicep, ",Forearm=", forearm, ",lowerthigh=", lowerThigh, ",calf=", calf,
      " WHERE BodyMeasurementID=", bodyMeasurementId, ";");
  ExecuteCommitted(sql);
}

void clsDatabase::BodyMeasurementDelete(qint32 bodyMeasurementId) {
  ExecuteCommitted(QStringLiteral("DELETE FROM BodyMeasurement WHERE BodyMeasurementID=") +
                   VarTypes::ToStringCode(bodyMeasurementId) + u';');
}
