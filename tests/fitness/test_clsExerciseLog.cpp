#include <gtest/gtest.h>

#include "data/clsDatabase.h"
#include "fitness/clsExerciseLog.h"
#include "support/ScriptedPrompter.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <QDateTime>

namespace {

NullableDate Day(int day) { return NullableDate(QDateTime(QDate(2024, 3, day), QTime(0, 0))); }

TEST(ExerciseLogEnergy, TheRateIsPerHourAndPoundOfBodyWeight) {
  EXPECT_DOUBLE_EQ(clsExerciseLog::CaloriesPerMinute(150, 3.2), 8.0);
  EXPECT_EQ(clsExerciseLog::CaloriesBurned(150, 3.2, 30), 240);
  EXPECT_EQ(clsExerciseLog::CaloriesBurned(151, 1.0, 1), 3);  // 2.52 rounds to 3
  EXPECT_EQ(clsExerciseLog::CaloriesBurned(0, 3.2, 30), 0);
  EXPECT_TRUE(clsExerciseLog::IsStepsExercise(QStringLiteral("Walking *steps")));
  EXPECT_FALSE(clsExerciseLog::IsStepsExercise(QStringLiteral("Walking")));
}

TEST(ExerciseLogEnergy, DurationsAreWholeMinutesFrom1To999InTheUsersLocale) {
  struct Case {
    const char* text;
    bool valid;
  };
  for (const Case& c : {Case{"1", true}, Case{"999", true}, Case{" 30 ", true}, Case{"0", false}, Case{"1000", false},
                        Case{"", false}, Case{"2.5", false}, Case{"abc", false}, Case{"-5", false}}) {
    EXPECT_EQ(clsExerciseLog::IsDurationValid(QString::fromLatin1(c.text)), c.valid) << c.text;
  }
}

TEST(ExerciseLogEnergy, TheCataloguesRateIsReadAsCodeTextInEveryLocale) {
  const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(clsExerciseLog::RateFromCatalogue(QStringLiteral("3.2")), 3.2);
  EXPECT_EQ(clsExerciseLog::RateFromCatalogue(QStringLiteral("12.5")), 12.5);
  EXPECT_FALSE(clsExerciseLog::RateFromCatalogue(QStringLiteral("fast")).has_value());
  EXPECT_FALSE(clsExerciseLog::RateFromCatalogue(QString()).has_value());
}

class ExerciseLogDays : public ::testing::Test {
protected:
  ExerciseLogDays() {
    RunSql(mDb.Connection(), R"sql(
      INSERT INTO ExerciseLog (ExerciseID, ExerciseName, CaloriesPerHour)
        VALUES (1, 'Running', 6.0), (2, 'Cycling', 3.2), (3, 'Walking *', 0);
      INSERT INTO UserExerciseLog (UserID, ExerciseID, ExerciseDate, Duration, StepsTaken)
        VALUES (1, 1, '2024-03-15 00:00:00', 20, 0), (1, 99, '2024-03-15 00:00:00', 5, 0),
               (1, 2, '2024-03-10 00:00:00', 40, 0), (2, 2, '2024-03-15 00:00:00', 10, 0);
    )sql");
  }

  QVariantList Stored(int userId) {
    return ColumnValues(mDb.Connection(),
                        QStringLiteral("select ExerciseID || ':' || Duration || ':' || StepsTaken || '@' || "
                                       "substr(ExerciseDate, 1, 10) from UserExerciseLog where UserID = %1 "
                                       "order by ExerciseDate, ExerciseID")
                            .arg(userId));
  }

  static QStringList Names(const RecordSetRef& rows) {
    QStringList names;
    for (; rows && !rows->Eof(); rows->MoveNext()) names << rows->Field("ExerciseName").StringValue();
    return names;
  }

  TempDatabase mDb;
  clsExerciseLog mLog{mDb.Db()};
};

TEST_F(ExerciseLogDays, ReadsLeaveOutRowsWithoutACatalogueEntryButTheDayIsReplacedWhole) {
  EXPECT_EQ(Names(mLog.GetExercises()), (QStringList{"Cycling", "Running", "Walking *"}));
  EXPECT_EQ(Names(mLog.GetUserExercises(1, Day(15))), (QStringList{"Running"}));
  EXPECT_EQ(Names(mLog.GetUserExercises(3, Day(15))), QStringList());

  mLog.SaveDay(1, NullableDate(QDateTime(QDate(2024, 3, 15), QTime(14, 30))), {{2, 30, 0}, {3, 0, 4200}});
  // The orphan row of the day went with the rest; other days and clients stay.
  EXPECT_EQ(Stored(1), (QVariantList{"2:40.0:0@2024-03-10", "2:30.0:0@2024-03-15", "3:0.0:4200@2024-03-15"}));
  EXPECT_EQ(Stored(2).size(), 1);
  EXPECT_EQ(Names(mLog.GetUserExercises(1, Day(15))), (QStringList{"Cycling", "Walking *"}));
}

TEST_F(ExerciseLogDays, ASaveThatFailsOnATriggerLeavesTheStoredDayAsItWas) {
  RunSql(mDb.Connection(), R"sql(
    CREATE TRIGGER NoWalking BEFORE INSERT ON UserExerciseLog WHEN NEW.ExerciseID = 3
      BEGIN SELECT RAISE(ABORT, 'walking refused'); END;
  )sql");
  const QVariantList before = Stored(1);
  EXPECT_ANY_THROW(mLog.SaveDay(1, Day(15), {{2, 30, 0}, {3, 0, 4200}}));
  EXPECT_EQ(Stored(1), before);
  EXPECT_EQ(mDb.Db().SqlTransactionCount, 0);
}

}  // namespace
