#include "data/clsDatabase.h"

#include "core/Universals.h"
#include "framework/SQLiteDatabase.h"

// Contest settings (table ContestSettings), who takes part (columns Contest
// and Team of the client table) and the rankings by weight and girth loss.

namespace {

QString Code(qint64 value) { return VarTypes::ToStringCode(value); }

}  // namespace

RecordSetRef clsDatabase::ContestGet(qint64 contestId) {
  if (contestId > 0) {
    return SelectVerified(QStringLiteral("SELECT * From ContestSettings WHERE ContestID=") + Code(contestId) + u';');
  }
  return SelectVerified(QStringLiteral("SELECT * From ContestSettings;"));
}

RecordSetRef clsDatabase::ContestGetList() {
  return SelectVerified(QStringLiteral("SELECT * FROM [ContestSettings]; "));
}

RecordSetRef clsDatabase::UserListContest() {
  return SelectVerified(
      QStringLiteral("SELECT UserID, FirstName, LastName, BirthDate, Master, Contest, Team  FROM "
                     "[User] WHERE Master = 0 ORDER BY LastName, FirstName;"));
}

RecordSetRef clsDatabase::ContestGetUser(qint64 userId) {
  return SelectVerified(QStringLiteral("SELECT Contest, Team From User WHERE UserID=") + Code(userId) + u';');
}

qint64 clsDatabase::ContestCheckDuplicate(const QString& name) {
  // Names are compared here, without regard to letter case in any script,
  // so no typed name reaches the statement; a failing read raises.
  const RecordSetRef rows = SelectVerified(QStringLiteral("SELECT ContestName FROM [ContestSettings];"));
  qint64 count = 0;
  for (; rows && !rows->Eof(); rows->MoveNext()) {
    if (rows->IdxField(1).StringValue().compare(name, Qt::CaseInsensitive) == 0) ++count;
  }
  return count;
}

void clsDatabase::ContestEditContest(qint64 userId, qint64 contest) {
  ExecuteCommitted(QStringLiteral("Update User SET Contest = ") + Code(contest) + QStringLiteral(" WHERE UserID = ") +
                   Code(userId));
}

void clsDatabase::ContestEditTeam(qint64 userId, qint64 team) {
  ExecuteCommitted(QStringLiteral("Update User SET Team = ") + Code(team) + QStringLiteral(" WHERE UserID = ") +
                   Code(userId));
}

qint64 clsDatabase::ContestAdd(const QString& name, qint64 gender, qint64 hideName, qint64 reportType,
                               qint64 sortOption, const QString& team1, const QString& team2, const QString& team3,
                               const QString& group1, const QString& group2, const QString& group3, qint64 fromAge1,
                               qint64 toAge1, qint64 fromAge2, qint64 toAge2, qint64 fromAge3, qint64 toAge3) {
  ExecuteBoundCommitted(
      QStringLiteral("INSERT INTO [ContestSettings] (ContestName, Gender, HideName, ReportType, SortOption, Team1, "
                     "Team2, Team3, Group1, Group2, Group3, FromAge1, ToAge1, FromAge2, ToAge2, FromAge3, ToAge3) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {name, gender, hideName, reportType, sortOption, team1, team2, team3, group1, group2, group3, fromAge1, toAge1,
       fromAge2, toAge2, fromAge3, toAge3});
  // The row's own identifier, from the insert: the greatest identifier after
  // the commit need not be this row's.
  return GetInsertId();
}

void clsDatabase::ContestEdit(qint64 contestId, qint64 gender, qint64 hideName, qint64 reportType, qint64 sortOption,
                              const QString& team1, const QString& team2, const QString& team3, const QString& group1,
                              const QString& group2, const QString& group3, qint64 fromAge1, qint64 toAge1,
                              qint64 fromAge2, qint64 toAge2, qint64 fromAge3, qint64 toAge3) {
  ExecuteBoundCommitted(
      QStringLiteral("UPDATE [ContestSettings] SET Gender = ?, HideName = ?, ReportType = ?, SortOption = ?, "
                     "Team1 = ?, Team2 = ?, Team3 = ?, Group1 = ?, Group2 = ?, Group3 = ?, FromAge1 = ?, ToAge1 = ?, "
                     "FromAge2 = ?, ToAge2 = ?, FromAge3 = ?, ToAge3 = ? WHERE ContestID = ?"),
      {gender, hideName, reportType, sortOption, team1, team2, team3, group1, group2, group3, fromAge1, toAge1,
       fromAge2, toAge2, fromAge3, toAge3, contestId});
}

void clsDatabase::ContestDelete(qint64 contestId) {
  ExecuteCommitted(QStringLiteral("Delete FROM [ContestSettings] WHERE ContestID=") + Code(contestId) + u';');
}

// ---- rankings ----

namespace {

// The population filter of both rankings: an age group of clients without a
// team ("A"), or one team. Gender 3 takes both genders.
QString ContestFilter(qint64 fromAge, qint64 toAge, qint64 gender, const QString& groupKind, qint64 team,
                      bool closingBlank) {
  QString filter;
  if (groupKind == QStringLiteral("A")) {
    filter = QStringLiteral("AND ((julianday(current_date) - julianday(birthdate))/365 >=") + Code(fromAge) +
             QStringLiteral(" AND ((julianday(current_date) - julianday(birthdate))/365 <= ") + Code(toAge);
    if (gender == 3) {
      filter += closingBlank ? QStringLiteral(")) AND Team = 0 ") : QStringLiteral(")) AND Team = 0");
    } else {
      filter += QStringLiteral(")) AND Team = 0 AND Gender = ") + Code(gender) + u' ';
    }
  } else {
    filter = QStringLiteral("AND ") + QStringLiteral(" User.Team = ") + Code(team) + u' ';
    if (gender != 3) filter += QStringLiteral(" AND Gender =  ") + Code(gender) + u' ';
  }
  return filter;
}

QString Ranking(const QString& head, const QString& firstHalf, const QString& lastHalf, const QString& filter,
                const QString& tail) {
  return head + u' ' + firstHalf + u' ' + filter + QStringLiteral(" UNION ALL ") + lastHalf + u' ' + filter + u' ' +
         tail;
}

}  // namespace

RecordSetRef clsDatabase::ReportGetContestBodyComp(const NullableDate& startDate, const NullableDate& endDate,
                                                   qint64 fromAge, qint64 toAge, qint64 gender,
                                                   const QString& groupKind, qint64 team, qint64 sortOption) {
  const QString s = Universals::TrimTime(startDate).SQLDateTime();
  const QString e = Universals::TrimTime(endDate).SQLDateTime();
  const QString rest =
      s + QStringLiteral("' AND (CompositionDate) <= '") + e + QStringLiteral("') ") +
      QStringLiteral(
          " group by userid) as SubBC INNER JOIN BodyComposition as BC ON BC.UserID = SubBC.Userid INNER "
          "JOIN User ON SubBC.UserID = User.UserID ") +
      QStringLiteral(" WHERE SubBC.FirstDate = BC.CompositionDate AND User.Contest =1 ");
  const QString head = QStringLiteral(
      "SELECT UID, FName, Lname, SUM(SWeight) as StartWeight, SUM(EWeight) as EndWeight, (Sum(SWeight) - "
      "Sum(Eweight)) as WeightDiff, ((SUM(SWeight) - SUM(EWeight))/SUM(SWeight)) as PctDiff, Sum(SFat) as StartFat, "
      "Sum(EFat) as EndFat  FROM ( ");
  // A weighing alone has no body-fat figure, whatever percentage its row
  // kept from before: it counts as 0, which the report leaves empty.
  const QString fat = QStringLiteral("CASE WHEN BC.SiteMethod = 5 THEN 0 ELSE BC.BodyFatPCT END");
  const QString firstHalf =
      QStringLiteral(
          " SELECT BC.UserID as UID,User.Firstname as FName, User.Lastname as LName, BC.Weight as SWeight, "
          "0 AS EWeight, ") +
      fat +
      QStringLiteral(
          " as SFat, 0 as EFat FROM  (SELECT userid, min(compositiondate) as FirstDate FROM bodycomposition WHERE "
          "((CompositionDate) >= '") +
      rest;
  const QString lastHalf =
      QStringLiteral(
          " SELECT BC.UserID as UID,User.Firstname as FName, User.Lastname as LName, 0 as SWeight, "
          "BC.Weight AS EWeight, 0 as SFat, ") +
      fat +
      QStringLiteral(
          " as EFat FROM  (SELECT userid, MAX(compositiondate) as FirstDate FROM bodycomposition WHERE "
          "((CompositionDate) >= '") +
      rest;
  const QString tail = sortOption == 1 ? QStringLiteral(") GROUP BY UID,Fname, Lname Order By PctDiff DESC")
                                       : QStringLiteral(") GROUP BY UID,Fname, Lname Order By WeightDiff DESC");
  return SelectVerified(
      Ranking(head, firstHalf, lastHalf, ContestFilter(fromAge, toAge, gender, groupKind, team, true), tail));
}

RecordSetRef clsDatabase::ReportGetContestBodyMeasure(const NullableDate& startDate, const NullableDate& endDate,
                                                      qint64 fromAge, qint64 toAge, qint64 gender,
                                                      const QString& groupKind, qint64 team, qint64 sortOption) {
  const QString s = Universals::TrimTime(startDate).SQLDateTime();
  const QString e = Universals::TrimTime(endDate).SQLDateTime();
  const QString rest =
      s + QStringLiteral("' AND (MeasurementDate) <= '") + e + QStringLiteral("') ") +
      QStringLiteral(
          "group by userid) as SubBM INNER JOIN BodyMeasurement as BM ON BM.UserID = SubBM.Userid INNER "
          "JOIN User ON SubBM.UserID = User.UserID ") +
      QStringLiteral(" WHERE SubBM.FirstDate = BM.measurementdate AND User.Contest =1");
  const QString head = QStringLiteral(
      "SELECT UID, FName, Lname, SUM(SWaist) as StartWaist, SUM(EWaist) as EndWaist, Sum(SHips) as StartHips, "
      "Sum(EHips) as EndHips, Sum(SThighs) as StartThigh, Sum(EThighs) as EndThigh,  ((SUM(SWaist) - SUM(EWaist)) + "
      "(SUM(SHips) - SUM(EHips)) + (SUM(SThighs) - SUM(EThighs))) AS MDiff FROM ( ");
  const QString firstHalf =
      QStringLiteral(
          "select BM.UserID as UID,User.Firstname as FName, User.Lastname as LName, BM.Waist as SWaist, 0 "
          "AS EWaist, BM.Hips as SHips, 0 as EHips, BM.UpperThigh as SThighs, 0 as EThighs  FROM  (select "
          "userid, min(measurementdate) as FirstDate from BodyMeasurement Where ((measurementdate) >= '") +
      rest;
  const QString lastHalf =
      QStringLiteral(
          "select BM.UserID as UID,User.Firstname as FName, User.Lastname as LName, 0 as SWaist, BM.Waist "
          "AS EWaist, 0 as SHips, BM.Hips as EHips, 0 as SThighs, BM.UpperThigh as EThighs  FROM  (select "
          "userid, MAX(measurementdate) as FirstDate from BodyMeasurement  Where ((measurementdate) >= '") +
      rest;
  // This ranking is always by girth loss; the sort option has no effect here.
  Q_UNUSED(sortOption);
  const QString tail = QStringLiteral(") GROUP BY UID,Fname, Lname Order By MDiff DESC");
  return SelectVerified(
      Ranking(head, firstHalf, lastHalf, ContestFilter(fromAge, toAge, gender, groupKind, team, false), tail));
}
