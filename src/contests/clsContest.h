#pragma once

#include "framework/Database.h"

#include <QString>
#include <memory>
#include <vector>

class clsDatabase;

// One saved contest: the settings of the contest reports under a name (row
// of ContestSettings). Who takes part is kept with each client, not here,
// and the report period is not saved. Grouped by team when any team name is
// set, else by age when any group name is set.
class clsContest {
public:
  qint64 ContestID = 0;  // 0 until stored
  QString ContestName;
  qint64 FromAge1 = 0;
  qint64 FromAge2 = 0;
  qint64 FromAge3 = 0;
  qint64 Gender = 0;  // 0 men, 1 women, 3 both
  QString Group1;
  QString Group2;
  QString Group3;
  qint64 HideName = 0;
  qint64 ReportType = 0;  // 1 measurement, 2 weight, 3 both
  qint64 SortOption = 0;  // 1 by percentage lost, 2 by weight lost
  QString Team1;
  QString Team2;
  QString Team3;
  qint64 ToAge1 = 0;
  qint64 ToAge2 = 0;
  qint64 ToAge3 = 0;

  // The stored row of ContestID: -1 "Invalid record ID" for 0 (nothing is
  // asked), -2 "Record not found." when there is no such row.
  void Load(clsDatabase& db);
  // The row the record set stands on; the record set is not moved. Names
  // load trimmed, NULL as 0 or empty.
  void Load(const RecordSetRef& records);
  // Inserts a new contest and takes its identifier, or updates the stored
  // one, whose name never changes. A contest deleted meanwhile raises -2
  // "Record not found." rather than updating nothing.
  void Store(clsDatabase& db);
  // Deletes the stored row; nothing for a contest never stored.
  void Delete(clsDatabase& db);

  // Every saved contest in the order they were stored.
  static std::vector<std::shared_ptr<clsContest>> LoadAll(clsDatabase& db);
  // How many saved contests bear the name, letter case ignored.
  static qint64 GetDuplicateCount(clsDatabase& db, const QString& name);
};
