#pragma once

#include "core/ProgramEnums.h"
#include "framework/Database.h"
#include "framework/NullableDate.h"

#include <QString>
#include <optional>

class clsDatabase;

// One fitness assessment: the three test results of a client's day. A
// result of 0 means the test was not taken.
struct udtFitnessAssessment {
  basMain::CardioTypeEnum CardioType = basMain::CardioTypeEnum(0);
  qint64 BeatsPerMinute = 0;
  qint64 FitTest = 0;
  double FlexibilityReach = 0;
  basMain::MuscularEnduranceTypeEnum MuscularEnduranceType = basMain::MuscularEnduranceTypeEnum(0);
  qint64 SitUpsPerMinute = 0;
  qint64 PushUpsPerMinute = 0;
};

// The fitness assessments of a client, one per calendar day, matched by the
// day whatever time of day a row was stored with. Every call goes to the
// database it was made with, and a database failure raises.
class clsFAMs {
public:
  explicit clsFAMs(clsDatabase& db) : mDb(&db) {}

  // The client's assessment days, oldest first.
  RecordSetRef GetFAMDates(qint32 userId);
  RecordSetRef GetFAM(const NullableDate& date, qint32 userId);
  // The first assessment of the client's day, or none.
  std::optional<udtFitnessAssessment> ReadFAM(const NullableDate& date, qint32 userId);
  bool DataExists(qint32 userId, const NullableDate& date);
  // Raises the database's key violation when the day already has one.
  void InsertFAM(qint32 userId, const NullableDate& date, const udtFitnessAssessment& values);
  // Inside the data layer's nested transaction; false when the day has none.
  bool UpdateFAM(const NullableDate& date, qint32 userId, const udtFitnessAssessment& values);
  void DeleteFAM(const NullableDate& date, qint32 userId);

private:
  clsDatabase* mDb;
};

// The checks of the assessment window's number fields, read in the user's
// locale. Empty fields pass (the test was not taken); each returns the
// field's message, or an empty text when the entry passes. The cardio field
// holds beats a minute for the step test and a score for the bike test.
namespace FitnessChecks {
QString CardioProblem(const QString& text, basMain::CardioTypeEnum test);
QString ReachProblem(const QString& text);
QString EnduranceProblem(const QString& text);
// A cardio or endurance result as the norm tables read it: the number
// rounded to a whole one, halves away from zero (a bike score of 36.9 is
// 37, not 36, and rates as 37); 0 for an empty entry or one that is not a
// number.
qint64 WholeResult(const QString& text);
// What the result field beside the test's choice holds, as its caption
// says: beats in one minute for the step test, a fitness score for the bike
// test; sit ups or push ups.
QString CardioCaption(basMain::CardioTypeEnum test);
QString EnduranceCaption(basMain::MuscularEnduranceTypeEnum test);
}  // namespace FitnessChecks
