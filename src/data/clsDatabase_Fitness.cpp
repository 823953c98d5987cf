#include "data/clsDatabase.h"

#include "core/Universals.h"
#include "data/BuiltInSchema.h"
#include "data/SqlDayRange.h"

// Fitness assessments (table FAM), one per client and day, and the
// body-composition entries the fitness reports show beside them.

namespace {

QString Day(const NullableDate& date) { return Universals::TrimTime(date).SQLDateTime(); }
QString DayEnd(const NullableDate& date) { return Universals::MaxTime(date).SQLDateTime(); }

}  // namespace

RecordSetRef clsDatabase::FAMGetDates(qint32 userId) {
  return SelectVerified(QStringLiteral("SELECT FamDate FROM FAM WHERE UserID=") + VarTypes::ToStringCode(userId) +
                        QStringLiteral(" ORDER BY FamDate;"));
}

RecordSetRef clsDatabase::FAMGet(const NullableDate& date, qint64 userId) {
  return SelectBound(QStringLiteral("SELECT * FROM FAM WHERE UserID = ? AND FAMDate >= ? AND FAMDate < ? "
                                    "ORDER BY FamDate;"),
                     {userId, SqlDayRange::Start(date), SqlDayRange::End(date)});
}

qint64 clsDatabase::FAMCountDay(qint64 userId, const NullableDate& date) {
  const RecordSetRef rows =
      SelectBound(QStringLiteral("SELECT count(*) AS Assessments FROM FAM WHERE UserID = ? AND FAMDate >= ? AND "
                                 "FAMDate < ?;"),
                  {userId, SqlDayRange::Start(date), SqlDayRange::End(date)}, true);
  const qint64 count = rows->Eof() ? 0 : rows->Field("Assessments").IntegerValue();
  rows->Close();
  return count;
}

bool clsDatabase::FAMUpdate(const NullableDate& date, qint64 userId, basMain::CardioTypeEnum cardioType,
                            qint64 beatsPerMinute, qint64 fitTest, double flexibilityReach,
                            basMain::MuscularEnduranceTypeEnum muscularEnduranceType, qint64 sitUpsPerMinute,
                            qint64 pushUpsPerMinute) {
  bool updated = false;
  InTransaction([&] {
    updated = FAMCountDay(userId, date) > 0;
    if (!updated) return;
    ExecuteBoundCommitted(
        QStringLiteral("UPDATE FAM SET CardioType = ?, BeatsPerMinute = ?, FitTest = ?, FlexibilityReach = ?, "
                       "MuscularEnduranceType = ?, SitUpsPerMinute = ?, PushUpsPerMinute = ? "
                       "WHERE UserID = ? AND FAMDate >= ? AND FAMDate < ?;"),
        {qint64(cardioType), beatsPerMinute, fitTest, flexibilityReach, qint64(muscularEnduranceType), sitUpsPerMinute,
         pushUpsPerMinute, userId, SqlDayRange::Start(date), SqlDayRange::End(date)});
  });
  return updated;
}

void clsDatabase::FAMInsert(qint64 userId, const NullableDate& date, basMain::CardioTypeEnum cardioType,
                            qint64 beatsPerMinute, qint64 fitTest, double flexibilityReach,
                            basMain::MuscularEnduranceTypeEnum muscularEnduranceType, qint64 sitUpsPerMinute,
                            qint64 pushUpsPerMinute) {
  const QString sql = Universals::JoinToString(
      "INSERT INTO FAM (",
      "UserID, FAMDate, CardioType, BeatsPerMinute, FitTest, FlexibilityReach, MuscularEnduranceType, ",
      "SitUpsPerMinute, PushUpsPerMinute) VALUES (", userId, ",'", Universals::TrimTime(date).Value(), "'", ",",
      qint64(cardioType), ",", beatsPerMinute, ",", fitTest, ",", flexibilityReach, ",", qint64(muscularEnduranceType),
      ",", sitUpsPerMinute, ",", pushUpsPerMinute, ");");
  ExecuteCommitted(sql);
}

void clsDatabase::FAMDelete(const NullableDate& date, qint32 userId) {
  ExecuteBoundCommitted(QStringLiteral("DELETE FROM FAM WHERE UserID = ? AND FAMDate >= ? AND FAMDate < ?;"),
                        {userId, SqlDayRange::Start(date), SqlDayRange::End(date)});
}

RecordSetRef clsDatabase::ReportGetFAMHistory(qint32 userId, const NullableDate& startDate,
                                              const NullableDate& endDate) {
  const QString cr = QStringLiteral("\r");
  QString sql = QStringLiteral("SELECT *") + cr + QStringLiteral("FROM FAM") + cr +
                QStringLiteral(
                    "WHERE FAM.UserID = ^userid AND FAM.FAMDate >= '^startdate' AND FAM.FAMDate <= "
                    "'^enddate' ORDER BY FAM.FAMDate");
  sql.replace(QStringLiteral("^userid"), VarTypes::ToStringCode(userId));
  sql.replace(QStringLiteral("^startdate"), Day(startDate));
  sql.replace(QStringLiteral("^enddate"), DayEnd(endDate));
  return SelectVerified(sql, true);
}

RecordSetRef clsDatabase::ReportBodyCompositionsGetForFAMHistory(qint32 userId, const NullableDate& startDate,
                                                                 const NullableDate& endDate) {
  const QString sql =
      Universals::JoinToString("SELECT * FROM BodyComposition WHERE UserID = ", userId, " AND CompositionDate >= '",
                               Universals::MinTime(startDate).Value(), "' AND CompositionDate <= '",
                               Universals::MaxTime(endDate).Value(), "' AND SiteMethod <> 5 ORDER BY CompositionDate");
  return SelectVerified(sql, true);
}

RecordSetRef clsDatabase::ReportGetFAMComparison(qint64 userId) {
  const QString id = VarTypes::ToStringCode(userId);
  return SelectVerified(QStringLiteral("SELECT FAM.* FROM FAM WHERE FAM.UserID = ") + id +
                        QStringLiteral(" AND FAM.FAMDate IN") +
                        QStringLiteral("(SELECT MAX(FAMDate) FROM FAM WHERE UserID = ") + id + u')');
}

RecordSetRef clsDatabase::ReportBodyCompositionsGetForFAMComparison(qint64 userId) {
  const QString id = VarTypes::ToStringCode(userId);
  return SelectVerified(QStringLiteral("SELECT * FROM BodyComposition WHERE UserID = ") + id +
                        QStringLiteral(" AND SiteMethod <> 5 ORDER BY CompositionDate DESC, BodyCompositionID DESC"));
}

// ---- key of the assessments ----

namespace {

const QStringList kFamColumns = {QStringLiteral("FamDate"),
                                 QStringLiteral("UserID"),
                                 QStringLiteral("CardioType"),
                                 QStringLiteral("BeatsPerMinute"),
                                 QStringLiteral("FitTest"),
                                 QStringLiteral("FlexibilityReach"),
                                 QStringLiteral("MuscularEnduranceType"),
                                 QStringLiteral("SitUpsPerMinute"),
                                 QStringLiteral("PushUpsPerMinute")};

// The block of the built-in table text that creates FAM.
QString FamTableBlock() {
  const QString head = QStringLiteral("CREATE TABLE \"FAM\"(");
  for (const QString& block : BuiltInSchema::TableText().split(QStringLiteral("***"))) {
    const QString trimmed = block.trimmed();
    if (trimmed.startsWith(head)) return trimmed;
  }
  return QString();
}

}  // namespace

bool clsDatabase::FAMKeyUpgrade() {
  Database& db = Db();
  const RecordSetRef fields = db.FieldSchema(QStringLiteral("FAM"));
  if (db.Error() || !fields) Universals::ThrowError(&db);
  QStringList key;
  bool hasTable = false;
  for (; !fields->Eof(); fields->MoveNext()) {
    hasTable = true;
    if (fields->Field("IsPrimary").BooleanValue()) key << fields->Field("ColumnName").StringValue().toLower();
  }
  key.sort();
  if (!hasTable || key == QStringList{QStringLiteral("famdate"), QStringLiteral("userid")}) return false;

  const QString block = FamTableBlock();
  if (block.isEmpty()) Universals::ThrowError(-1, QStringLiteral("The built-in schema does not define the table FAM."));
  const QString columns = kFamColumns.join(QStringLiteral(", "));
  // One text in one transaction: the table is either rebuilt whole or left as it was.
  const QString sql = QStringLiteral("ALTER TABLE \"FAM\" RENAME TO \"FAM_KeyUpgrade\"; ") + block +
                      QStringLiteral(" INSERT INTO \"FAM\" (") + columns + QStringLiteral(") SELECT ") + columns +
                      QStringLiteral(" FROM \"FAM_KeyUpgrade\"; DROP TABLE \"FAM_KeyUpgrade\";");
  SqlTransactionOpen();
  db.SQLExecute(sql);
  CommitSqlExecute();
  SqlTransactionClose();
  return true;
}
