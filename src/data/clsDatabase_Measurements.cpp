#include "data/clsDatabase.h"

#include "core/Universals.h"
#include "data/clsBodyMeasurement.h"

// Tape measurements: a client's nine girths on a date, in inches. Dates are
// stored at midnight of their day; a girth not measured is NULL.

namespace {

QVariant Girth(double inches) {
  return clsBodyMeasurement::IsMissing(inches) ? QVariant(QStringLiteral("NULL")) : QVariant(inches);
}

}  // namespace

RecordSetRef clsDatabase::BodyMeasurementGet(qint32 userId) {
  return SelectVerified(QStringLiteral("SELECT * FROM BodyMeasurement WHERE UserID=") + VarTypes::ToStringCode(userId) +
                        QStringLiteral(" ORDER BY BodyMeasurement.MeasurementDate;"));
}

qint32 clsDatabase::BodyMeasurementAdd(qint32 userId, const NullableDate& measurementDate, double shoulders,
                                       double chest, double waist, double hips, double upperThigh, double bicep,
                                       double forearm, double lowerThigh, double calf) {
  const QString sql =
      Universals::JoinToString("INSERT INTO BodyMeasurement ( ", "UserID, MeasurementDate, Shoulders, Waist, Hips, ",
                               "Chest, UpperThigh, Bicep, Forearm, Lowerthigh, calf) ", "VALUES (", userId, ",'",
                               Universals::TrimTime(measurementDate).Value(), "'", ",", Girth(shoulders), ",",
                               Girth(waist), ",", Girth(hips), ",", Girth(chest), ",", Girth(upperThigh), ",",
                               Girth(bicep), ",", Girth(forearm), ",", Girth(lowerThigh), ",", Girth(calf), ");");
  ExecuteCommitted(sql);
  return qint32(GetInsertId());
}

void clsDatabase::BodyMeasurementEdit(const NullableDate& measurementDate, double shoulders, double waist, double hips,
                                      double chest, double upperThigh, double bicep, double forearm, double lowerThigh,
                                      double calf, qint32 bodyMeasurementId) {
  const QString sql = Universals::JoinToString(
      "UPDATE BodyMeasurement SET ", "MeasurementDate ='", Universals::TrimTime(measurementDate).Value(), "'",
      ",Shoulders=", Girth(shoulders), ",Chest=", Girth(chest), ",Waist=", Girth(waist), ",Hips=", Girth(hips),
      ",UpperThigh=", Girth(upperThigh), ",Bicep=", Girth(bicep), ",Forearm=", Girth(forearm),
      ",lowerthigh=", Girth(lowerThigh), ",calf=", Girth(calf), " WHERE BodyMeasurementID=", bodyMeasurementId, ";");
  ExecuteCommitted(sql);
}

void clsDatabase::BodyMeasurementDelete(qint32 bodyMeasurementId) {
  ExecuteCommitted(QStringLiteral("DELETE FROM BodyMeasurement WHERE BodyMeasurementID=") +
                   VarTypes::ToStringCode(bodyMeasurementId) + u';');
}
