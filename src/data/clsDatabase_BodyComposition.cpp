#include "core/Universals.h"
#include "data/clsDatabase.h"

namespace {

QString SqlDate(const NullableDate& date) { return Universals::TrimTime(date).SQLDateTime(); }

// The result of a select run straight on the connection: its error raised
// with the database's code and message, nothing rolled back.
RecordSetRef RaiseOnError(Database& db, RecordSetRef records) {
  if (db.Error()) Universals::ThrowError(&db);
  return records;
}

// The insert of an entry up to its closing parenthesis.
QString BodyCompositionInsertText(qint32 userID, const NullableDate& date, basMain::SiteMethodEnum method,
                                  double abdomen, double bicep, double bodyFatPct, double chest, double iliacCrest,
                                  double kidney, double medialCalf, double subscapula, double supraillium, double thigh,
                                  double tricep, double weight) {
  return Universals::JoinToString("INSERT INTO BodyComposition ( ", "UserID, CompositionDate, Weight, Tricep, Chest, ",
                                  "Abdomen, Supraillium, Thigh, IliacCrest, Subscapula, ",
                                  "Kidney, Bicep, MedialCalf, BodyFatPct, SiteMethod ) ", "VALUES (", userID, ",'",
                                  SqlDate(date), "'", ",", weight, ",", tricep, ",", chest, ",", abdomen, ",",
                                  supraillium, ",", thigh, ",", iliacCrest, ",", subscapula, ",", kidney, ",", bicep,
                                  ",", medialCalf, ",", bodyFatPct, ",", qint64(method));
}

}  // namespace

RecordSetRef clsDatabase::BodyCompositionGet(qint32 userID, bool latestOnly) {
  if (latestOnly) return BodyCompositionGetLatest(userID);
  return SelectVerified(QStringLiteral("SELECT * FROM BodyComposition WHERE UserID=") + VarTypes::ToStringCode(userID) +
                        QStringLiteral(" ORDER BY BodyComposition.CompositionDate;"));
}

RecordSetRef clsDatabase::BodyCompositionGet(const std::vector<qint64>& userIDs) {
  QStringList ids;
  for (qint64 id : userIDs) ids << VarTypes::ToStringCode(id);
  return SelectVerified(QStringLiteral("SELECT * FROM BodyComposition WHERE UserID IN  (") + ids.join(u", ") +
                        QStringLiteral(")  ORDER BY BodyComposition.CompositionDate; "));
}

RecordSetRef clsDatabase::BodyCompositionGetLatest(qint32 userID) {
  const QString id = VarTypes::ToStringCode(userID);
  return SelectVerified(
      QStringLiteral("SELECT * FROM BodyComposition WHERE UserID = ") + id + QStringLiteral(" AND CompositionDate IN") +
      QStringLiteral("(SELECT MAX(CompositionDate) FROM BodyComposition WHERE UserID = ") + id + u')');
}

QString clsDatabase::BodyCompositionAdd_RawSql(qint32 userID, const NullableDate& date, basMain::SiteMethodEnum method,
                                               double abdomen, double bicep, double bodyFatPct, double chest,
                                               double iliacCrest, double kidney, double medialCalf, double subscapula,
                                               double supraillium, double thigh, double tricep, double weight) {
  return BodyCompositionInsertText(userID, date, method, abdomen, bicep, bodyFatPct, chest, iliacCrest, kidney,
                                   medialCalf, subscapula, supraillium, thigh, tricep, weight) +
         QStringLiteral("); ");
}

qint32 clsDatabase::BodyCompositionAdd(qint32 userID, const NullableDate& date, basMain::SiteMethodEnum method,
                                       double abdomen, double bicep, double bodyFatPct, double chest, double iliacCrest,
                                       double kidney, double medialCalf, double subscapula, double supraillium,
                                       double thigh, double tricep, double weight) {
  ExecuteCommitted(BodyCompositionInsertText(userID, date, method, abdomen, bicep, bodyFatPct, chest, iliacCrest,
                                             kidney, medialCalf, subscapula, supraillium, thigh, tricep, weight) +
                   QStringLiteral(");"));
  Database& db = Db();
  const RecordSetRef records = RaiseOnError(
      db, db.SQLSelect(QStringLiteral("SELECT Max([BodyCompositionID]) AS NewID FROM [BodyComposition];")));
  if (!records || records->Eof()) Universals::ThrowError(0, QStringLiteral("Record not found."));
  return qint32(records->IdxField(1).IntegerValue());
}

void clsDatabase::BodyCompositionEdit(const NullableDate& date, basMain::SiteMethodEnum method, double abdomen,
                                      double bicep, double bodyFatPct, double chest, double iliacCrest, double kidney,
                                      double medialCalf, double subscapula, double supraillium, double thigh,
                                      double tricep, double weight, qint32 bodyCompositionID) {
  ExecuteCommitted(Universals::JoinToString(
      "UPDATE BodyComposition SET ", "CompositionDate='", SqlDate(date), "'", ",Weight=", weight, ",Tricep=", tricep,
      ",Chest=", chest, ",Abdomen=", abdomen, ",Supraillium=", supraillium, ",Thigh=", thigh, ",IliacCrest=",
      iliacCrest, ",Subscapula=", subscapula, ",Kidney=", kidney, ",Bicep=", bicep, ",MedialCalf=", medialCalf,
      ",BodyFatPct=", bodyFatPct, ",SiteMethod=", qint64(method), " WHERE BodyCompositionID=", bodyCompositionID, ";"));
}

void clsDatabase::BodyCompositionDelete(qint32 bodyCompositionID) {
  ExecuteCommitted(QStringLiteral("DELETE FROM BodyComposition WHERE BodyCompositionID=") +
                   VarTypes::ToStringCode(bodyCompositionID) + u';');
}

void clsDatabase::BodyCompositionResetUserGoalStartDate(qint32 userID) {
  ExecuteCommitted(QStringLiteral("UPDATE [User] SET GoalStartDate = 0 WHERE UserID = ") +
                   VarTypes::ToStringCode(userID));
}

qint64 clsDatabase::BodyCompositionRecordCount(qint64 userID) {
  const RecordSetRef records = SelectVerified(QStringLiteral("select count(*) from BodyComposition where UserID = ") +
                                                  VarTypes::ToStringCode(userID) + QStringLiteral("; "),
                                              true);
  const qint64 count = records->Eof() ? 0 : records->IdxField(1).IntegerValue();
  records->Close();
  return count;
}

namespace {
// The percentage of the skinfold table row that covers the sum and the
// age; 0 when no row does. The select runs straight on the connection.
double BodyFatLookup(Database& db, const QString& table, const QString& column, qint32 skinfoldSum, qint32 age) {
  const QString sum = VarTypes::ToStringCode(skinfoldSum);
  const QString years = VarTypes::ToStringCode(age);
  const QString t = table + u'.';
  const RecordSetRef records = RaiseOnError(
      db, db.SQLSelect(QStringLiteral("SELECT ") + t + "SFStart, " + t + "SFEnd, " + t + "AgeStart, " + t + "AgeEnd, " +
                       t + column + " FROM " + table + " WHERE " + t + "SFStart<=" + sum + " AND " + t +
                       "SFEnd>=" + sum + " AND " + t + "AgeStart<=" + years + " AND " + t + "AgeEnd>=" + years + ";"));
  if (!records || records->Eof()) return 0;
  return records->Field(column).DoubleValue();
}
}  // namespace

double clsDatabase::BodyFatFemale3Site(qint32 skinfoldSum, qint32 age) {
  return BodyFatLookup(Db(), QStringLiteral("FBodyFat"), QStringLiteral("FBodyfat"), skinfoldSum, age);
}

double clsDatabase::BodyFatMale3Site(qint32 skinfoldSum, qint32 age) {
  return BodyFatLookup(Db(), QStringLiteral("MbodyFat"), QStringLiteral("MbodyFat"), skinfoldSum, age);
}

// ---- body profile ----

RecordSetRef clsDatabase::BodyProfileGetEarliest(qint32 userID) {
  const QString id = VarTypes::ToStringCode(userID);
  return SelectVerified(
      QStringLiteral("SELECT * FROM BodyComposition WHERE UserID = ") + id + QStringLiteral(" AND CompositionDate IN") +
      QStringLiteral("(SELECT min(compositiondate) from Bodycomposition WHERE UserID = ") + id + u')');
}

RecordSetRef clsDatabase::BodyProfileGetLatest(qint32 userID) {
  return SelectVerified(QStringLiteral("SELECT * FROM BodyComposition WHERE UserID = ") +
                        VarTypes::ToStringCode(userID) + QStringLiteral(" Order By CompositionDate Desc"));
}

double clsDatabase::BodyProfileGetCurrentWeight(qint32 userID) {
  const QString id = VarTypes::ToStringCode(userID);
  const RecordSetRef records =
      SelectVerified(QStringLiteral("SELECT Weight FROM BodyComposition WHERE UserID = ") + id +
                     QStringLiteral(" AND CompositionDate IN") +
                     QStringLiteral("(SELECT MAX(CompositionDate) FROM BodyComposition WHERE UserID = ") + id +
                     // Of several entries of that day, the one entered last.
                     QStringLiteral(") ORDER BY BodyCompositionID DESC LIMIT 1"));
  if (!records || records->Eof()) return 0;
  return records->Field(QStringLiteral("Weight")).DoubleValue();
}

RecordSetRef clsDatabase::BodyProfilesGet(qint32 userID) {
  return SelectVerified(QStringLiteral("SELECT * FROM BodyProfile WHERE UserID = ") + VarTypes::ToStringCode(userID) +
                        QStringLiteral(" ORDER BY BodyProfileDate"));
}

qint32 clsDatabase::BodyProfileAdd(qint32 userID, const NullableDate& date, double weight, double waist, double hips,
                                   double chest, double thigh, double upperArm) {
  ExecuteCommitted(Universals::JoinToString(
      "INSERT INTO BodyProfile (UserID, BodyProfileDate, Weight, Waist, Hips, Chest, Thigh, UpperArm)", "VALUES (",
      userID, ",'", SqlDate(date), "',", weight, ",", waist, ",", hips, ",", chest, ",", thigh, ",", upperArm, ");"));
  try {
    return qint32(GetInsertId());
  } catch (const RuntimeException&) {
    return 0;  // a connection without row ids
  }
}

void clsDatabase::BodyProfileEdit(double weight, double waist, double hips, double chest, double thigh, double upperArm,
                                  qint32 bodyProfileID) {
  ExecuteCommitted(Universals::JoinToString("UPDATE BodyProfile SET Weight = ", weight, ", Waist = ", waist,
                                            ", Hips = ", hips, ", Chest = ", chest, ", Thigh = ", thigh,
                                            ", UpperArm = ", upperArm, " WHERE BodyProfileID = ", bodyProfileID, ";"));
}
