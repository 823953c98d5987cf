#include "data/clsDatabase.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// A catalogue of three activities and two clients.
class ExerciseLogQueries : public ::testing::Test {
protected:
  void SetUp() override {
    RunSql(mDb.Connection(),
           "insert into ExerciseLog values (1, 'Walking', 3.6), (2, 'Cycling', 3.6), (3, 'Aerobics', 6.0); "
           "insert into User (UserID, FirstName) values (1, 'Ann'), (2, 'Bob')");
  }

  TempDatabase mDb;
};

TEST_F(ExerciseLogQueries, EnergyPerDayOverAPeriod) {
  clsDatabase& db = mDb.Db();
  db.UserExerciseLogAdd(1, 1, At(2024, 3, 4), 30, 3000);
  db.UserExerciseLogAdd(1, 2, At(2024, 3, 4), 10, 500);
  db.UserExerciseLogAdd(1, 3, At(2024, 3, 10), 20, 0);   // the last day of the period
  db.UserExerciseLogAdd(1, 3, At(2024, 3, 11), 20, 0);   // the day after
  db.UserExerciseLogAdd(2, 3, At(2024, 3, 4), 60, 100);  // another client

  RecordSetRef days = db.ReportGetExerciseCaloricBudget(1, At(2024, 3, 1, 12), At(2024, 3, 10, 1), 150);
  QMap<QString, QPair<double, qint64>> byDay;
  for (; !days->Eof(); days->MoveNext()) {
    byDay[days->Field("ExerciseDate").StringValue()] = {days->Field("Calories").DoubleValue(),
                                                        days->Field("StepsTaken").IntegerValue()};
  }
  // 30 min at 3.6 for 150 lb is 270, another 10 min 90; 20 min at 6.0 is 300.
  ASSERT_EQ(byDay.size(), 2);
  EXPECT_DOUBLE_EQ(byDay[SqlDay(2024, 3, 4)].first, 360);
  EXPECT_EQ(byDay[SqlDay(2024, 3, 4)].second, 3500);
  EXPECT_DOUBLE_EQ(byDay[SqlDay(2024, 3, 10)].first, 300);

  // Without a weight nothing is burned, while the steps still count.
  days = db.ReportGetExerciseCaloricBudget(1, At(2024, 3, 4), At(2024, 3, 4), 0);
  ASSERT_FALSE(days->Eof());
  EXPECT_DOUBLE_EQ(days->Field("Calories").DoubleValue(), 0);
  EXPECT_EQ(days->Field("StepsTaken").IntegerValue(), 3500);

  EXPECT_TRUE(db.ReportGetExerciseCaloricBudget(1, At(2024, 4, 1), At(2024, 4, 30), 150)->Eof());
}

TEST_F(ExerciseLogQueries, DaysAreListedOnceReadByNameAndDeletedByDay) {
  clsDatabase& db = mDb.Db();
  db.UserExerciseLogAdd(1, 1, At(2024, 3, 9), 30, 0);
  db.UserExerciseLogAdd(1, 3, At(2024, 3, 4), 15, 0);
  db.UserExerciseLogAdd(1, 2, At(2024, 3, 4), 25, 0);
  db.UserExerciseLogAdd(1, 99, At(2024, 3, 4), 5, 0);  // an activity missing from the catalogue
  db.UserExerciseLogAdd(2, 1, At(2024, 3, 4), 45, 0);

  EXPECT_EQ(ColumnValues(db.UserExerciseLogGetDates(1), "ExerciseDate"),
            QVariantList({SqlDay(2024, 3, 4), SqlDay(2024, 3, 9)}));
  EXPECT_EQ(ColumnValues(db.UserExerciseLogsGet(1, At(2024, 3, 4, 20)), "ExerciseName"),
            QVariantList({"Aerobics", "Cycling"}));
  EXPECT_EQ(ColumnValues(db.ExerciseLogsGet(), "ExerciseName"), QVariantList({"Aerobics", "Cycling", "Walking"}));

  db.UserExerciseLogDeleteByDate(1, At(2024, 3, 4, 13, 5));
  EXPECT_EQ(ColumnValues(mDb.Connection(), "select Duration from UserExerciseLog order by Duration"),
            QVariantList({30, 45}));
}

TEST_F(ExerciseLogQueries, ADayIsSavedWholeOrNotAtAll) {
  clsDatabase& db = mDb.Db();
  db.UserExerciseLogAdd(1, 1, At(2024, 3, 4), 30, 0);
  db.UserExerciseLogSaveDay(1, At(2024, 3, 4, 9), {{2, 40, 4000}, {3, 10, 0}});
  EXPECT_EQ(ColumnValues(mDb.Connection(),
                         "select ExerciseDate || ' ' || ExerciseID || ' ' || Duration || ' ' || "
                         "StepsTaken from UserExerciseLog order by ExerciseID"),
            QVariantList({"2024-03-04 00:00:00 2 40.0 4000", "2024-03-04 00:00:00 3 10.0 0"}));

  RunSql(mDb.Connection(),
         "create trigger NoLongDays before insert on UserExerciseLog when new.Duration > 600 "
         "begin select raise(abort, 'too long'); end");
  EXPECT_THROW(db.UserExerciseLogSaveDay(1, At(2024, 3, 4), {{1, 20, 0}, {1, 900, 0}}), RuntimeException);
  EXPECT_EQ(db.SqlTransactionCount, 0);
  EXPECT_EQ(mDb.CommittedValue("select group_concat(Duration) from UserExerciseLog"), QVariant("40.0,10.0"));
}

}  // namespace
