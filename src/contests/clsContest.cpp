#include "contests/clsContest.h"

#include "core/Universals.h"
#include "data/DatabaseExt.h"
#include "data/clsDatabase.h"

namespace {

qint64 Number(const RecordSetRef& records, const QString& column) {
  return DatabaseExt::GetValue(records, column).toLongLong();
}

QString Name(const RecordSetRef& records, const QString& column) {
  return DatabaseExt::GetString(records, column).trimmed();
}

}  // namespace

void clsContest::Load(clsDatabase& db) {
  if (ContestID == 0) Universals::ThrowError(-1, QStringLiteral("Invalid record ID"));
  Load(db.ContestGet(ContestID));
}

void clsContest::Load(const RecordSetRef& records) {
  if (!records || records->Eof()) Universals::ThrowError(-2, QStringLiteral("Record not found."));
  ContestID = Number(records, QStringLiteral("ContestID"));
  ContestName = Name(records, QStringLiteral("Contestname"));
  FromAge1 = Number(records, QStringLiteral("FromAge1"));
  FromAge2 = Number(records, QStringLiteral("FromAge2"));
  FromAge3 = Number(records, QStringLiteral("FromAge3"));
  Gender = Number(records, QStringLiteral("Gender"));
  Group1 = Name(records, QStringLiteral("Group1"));
  Group2 = Name(records, QStringLiteral("Group2"));
  Group3 = Name(records, QStringLiteral("Group3"));
  HideName = Number(records, QStringLiteral("HideName"));
  ReportType = Number(records, QStringLiteral("ReportType"));
  SortOption = Number(records, QStringLiteral("SortOption"));
  Team1 = Name(records, QStringLiteral("Team1"));
  Team2 = Name(records, QStringLiteral("Team2"));
  Team3 = Name(records, QStringLiteral("Team3"));
  ToAge1 = Number(records, QStringLiteral("ToAge1"));
  ToAge2 = Number(records, QStringLiteral("ToAge2"));
  ToAge3 = Number(records, QStringLiteral("ToAge3"));
}

void clsContest::Store(clsDatabase& db) {
  if (ContestID == 0) {
    ContestID = db.ContestAdd(ContestName, Gender, HideName, ReportType, SortOption, Team1, Team2, Team3, Group1,
                              Group2, Group3, FromAge1, ToAge1, FromAge2, ToAge2, FromAge3, ToAge3);
    return;
  }
  // An update of a row that is gone would change nothing and say nothing.
  const RecordSetRef stored = db.ContestGet(ContestID);
  if (!stored || stored->Eof()) Universals::ThrowError(-2, QStringLiteral("Record not found."));
  stored->Close();
  db.ContestEdit(ContestID, Gender, HideName, ReportType, SortOption, Team1, Team2, Team3, Group1, Group2, Group3,
                 FromAge1, ToAge1, FromAge2, ToAge2, FromAge3, ToAge3);
}

void clsContest::Delete(clsDatabase& db) {
  if (ContestID == 0) return;
  db.ContestDelete(ContestID);
}

std::vector<std::shared_ptr<clsContest>> clsContest::LoadAll(clsDatabase& db) {
  std::vector<std::shared_ptr<clsContest>> contests;
  const RecordSetRef rows = db.ContestGetList();
  for (; rows && !rows->Eof(); rows->MoveNext()) {
    auto contest = std::make_shared<clsContest>();
    contest->Load(rows);
    contests.push_back(contest);
  }
  return contests;
}

qint64 clsContest::GetDuplicateCount(clsDatabase& db, const QString& name) { return db.ContestCheckDuplicate(name); }
