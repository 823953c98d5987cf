#include "data/clsDatabase.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

using basMain::CardioTypeEnum;
using basMain::MuscularEnduranceTypeEnum;

class FitnessQueries : public ::testing::Test {
protected:
  void Insert(qint64 userId, const NullableDate& date, qint64 beats) {
    mDb.Db().FAMInsert(userId, date, CardioTypeEnum::StepTest, beats, 0, 12.5, MuscularEnduranceTypeEnum::SitUps, 30,
                       0);
  }
  qint64 Committed(const QString& sql) const { return mDb.CommittedValue(sql).toLongLong(); }

  TempDatabase mDb;
};

TEST_F(FitnessQueries, TwoClientsKeepTheirOwnAssessmentOnTheSameDay) {
  clsDatabase& db = mDb.Db();
  Insert(1, At(2024, 3, 4, 10, 15), 95);
  Insert(2, At(2024, 3, 4, 17, 40), 120);
  EXPECT_EQ(Committed("select count(*) from FAM where FamDate = '2024-03-04 00:00:00'"), 2);

  // Each client reads back its own row; the time of day asked for is ignored.
  RecordSetRef first = db.FAMGet(At(2024, 3, 4, 23, 0), 1);
  ASSERT_FALSE(first->Eof());
  EXPECT_EQ(first->Field("BeatsPerMinute").IntegerValue(), 95);
  EXPECT_DOUBLE_EQ(first->Field("FlexibilityReach").DoubleValue(), 12.5);
  EXPECT_EQ(ColumnValues(db.FAMGet(At(2024, 3, 4), 2), "BeatsPerMinute"), QVariantList{120});

  // The same client twice on one day is refused, and nothing changes.
  const RuntimeException twice = Raised([&] { Insert(1, At(2024, 3, 4), 70); });
  EXPECT_EQ(twice.ErrorNumber, 19);
  EXPECT_EQ(db.SqlTransactionCount, 0);
  EXPECT_EQ(Committed("select count(*) from FAM"), 2);
  EXPECT_EQ(ColumnValues(db.FAMGet(At(2024, 3, 4), 1), "BeatsPerMinute"), QVariantList{95});

  // Deleting one client's day leaves the other's.
  db.FAMDelete(At(2024, 3, 4, 8, 0), 1);
  db.FAMDelete(At(2024, 3, 5), 1);  // no assessment that day: no effect, no error
  EXPECT_EQ(ColumnValues(mDb.Connection(), "select UserID from FAM"), QVariantList{2});
}

TEST_F(FitnessQueries, DatesHistoryAndComparison) {
  clsDatabase& db = mDb.Db();
  Insert(1, At(2024, 3, 9), 90);
  Insert(1, At(2024, 3, 1), 110);
  Insert(1, At(2024, 3, 5), 100);
  Insert(2, At(2024, 3, 20), 80);

  EXPECT_EQ(ColumnValues(db.FAMGetDates(1), "FamDate"),
            QVariantList({SqlDay(2024, 3, 1), SqlDay(2024, 3, 5), SqlDay(2024, 3, 9)}));
  EXPECT_TRUE(db.FAMGetDates(3)->Eof());

  EXPECT_EQ(ColumnValues(db.ReportGetFAMHistory(1, At(2024, 3, 5, 12), At(2024, 3, 5, 1)), "BeatsPerMinute"),
            QVariantList{100});
  EXPECT_EQ(ColumnValues(db.ReportGetFAMHistory(1, At(2024, 3, 1), At(2024, 3, 31)), "BeatsPerMinute"),
            QVariantList({110, 100, 90}));
  EXPECT_TRUE(db.ReportGetFAMHistory(1, At(2024, 3, 9), At(2024, 3, 1))->Eof());

  EXPECT_EQ(ColumnValues(db.ReportGetFAMComparison(1), "BeatsPerMinute"), QVariantList{90});
  EXPECT_TRUE(db.ReportGetFAMComparison(3)->Eof());
}

TEST_F(FitnessQueries, BodyCompositionsBesideTheAssessmentsLeaveOutWeightOnlyEntries) {
  clsDatabase& db = mDb.Db();
  RunSql(mDb.Connection(),
         "insert into BodyComposition (UserID, CompositionDate, SiteMethod, Weight) values "
         "(1, '2024-03-01 00:00:00', 1, 180), (1, '2024-03-05 00:00:00', 5, 179), "
         "(1, '2024-03-05 00:00:00', 2, 178), (1, '2024-03-07 00:00:00', NULL, 177), "
         "(1, '2024-03-09 00:00:00', 5, 176), (2, '2024-03-12 00:00:00', 0, 150)");

  EXPECT_EQ(ColumnValues(db.ReportBodyCompositionsGetForFAMHistory(1, At(2024, 3, 1, 9), At(2024, 3, 9)), "Weight"),
            QVariantList({180.0, 178.0}));
  // Every entry other than weight-only, the latest first; of one day the
  // one entered last first.
  RunSql(mDb.Connection(),
         "insert into BodyComposition (UserID, CompositionDate, SiteMethod, Weight) values "
         "(1, '2024-03-05 00:00:00', 4, 175)");
  EXPECT_EQ(ColumnValues(db.ReportBodyCompositionsGetForFAMComparison(1), "Weight"),
            QVariantList({175.0, 178.0, 180.0}));
  EXPECT_TRUE(db.ReportBodyCompositionsGetForFAMComparison(3)->Eof());
}

TEST_F(FitnessQueries, AnOldTableKeyedByDateAloneIsRebuiltKeepingItsRows) {
  SQLiteDatabase& connection = mDb.Connection();
  RunSql(connection,
         "drop table FAM; create table FAM (FamDate DateTime primary key, UserID Integer, CardioType Integer, "
         "BeatsPerMinute Integer, FitTest Integer, FlexibilityReach Double, MuscularEnduranceType Integer, "
         "SitUpsPerMinute Integer, PushUpsPerMinute Integer); "
         "insert into FAM values ('2024-03-04 00:00:00', 1, 1, 95, 0, 12.5, 1, 30, 0), "
         "('2024-03-05 00:00:00', 2, 2, 0, 41, 10.25, 2, 0, 22)");
  // Before: a second client cannot have the day.
  EXPECT_THROW(Insert(2, At(2024, 3, 4), 120), RuntimeException);

  EXPECT_TRUE(mDb.Db().FAMKeyUpgrade());
  EXPECT_EQ(ColumnValues(connection,
                         "select group_concat(FamDate || '|' || UserID || '|' || CardioType || '|' || "
                         "BeatsPerMinute || '|' || FitTest || '|' || FlexibilityReach || '|' || "
                         "MuscularEnduranceType || '|' || SitUpsPerMinute || '|' || PushUpsPerMinute, "
                         "';') from (select * from FAM order by FamDate)"),
            QVariantList{"2024-03-04 00:00:00|1|1|95|0|12.5|1|30|0;2024-03-05 00:00:00|2|2|0|41|10.25|2|0|22"});
  EXPECT_EQ(ColumnValues(connection, "select group_concat(name) from pragma_table_info('FAM') where pk > 0"),
            QVariantList{"FamDate,UserID"});

  Insert(2, At(2024, 3, 4), 120);
  EXPECT_EQ(mDb.CommittedValue("select count(*) from FAM").toLongLong(), 3);
  // Once keyed by client and day, nothing more happens.
  EXPECT_FALSE(mDb.Db().FAMKeyUpgrade());
  EXPECT_EQ(mDb.CommittedValue("select count(*) from FAM").toLongLong(), 3);
}

}  // namespace
