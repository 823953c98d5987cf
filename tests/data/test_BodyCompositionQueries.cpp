#include <gtest/gtest.h>

#include "data/clsDatabase.h"
#include "support/TempDatabase.h"

using basMain::SiteMethodEnum;

namespace {

NullableDate Day(int month, int day, int hour = 0, int minute = 0) {
  return QDateTime(QDate(2024, month, day), QTime(hour, minute));
}

class BodyCompositionQueries : public ::testing::Test {
protected:
  // A weight-only entry.
  qint32 AddWeight(qint32 user, const NullableDate& date, double weight) {
    return db.Db().BodyCompositionAdd(user, date, SiteMethodEnum::WeightOnly, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, weight);
  }
  QVariant Value(const QString& sql) {
    const RecordSetRef rows = db.Connection().SQLSelect(sql);
    if (!rows || rows->Eof()) return QVariant();
    return rows->IdxField(1).Value();
  }
  // The weights of a record set's rows in order.
  static std::vector<double> Weights(RecordSetRef rows) {
    std::vector<double> weights;
    for (; !rows->Eof(); rows->MoveNext()) weights.push_back(rows->Field("Weight").DoubleValue());
    return weights;
  }

  TempDatabase db;
};

}  // namespace

TEST_F(BodyCompositionQueries, ClientWithoutEntries) {
  clsDatabase& d = db.Db();
  EXPECT_TRUE(d.BodyCompositionGet(1, false)->Eof());
  EXPECT_TRUE(d.BodyCompositionGet(1, true)->Eof());
  EXPECT_TRUE(d.BodyCompositionGetLatest(1)->Eof());
  EXPECT_EQ(d.BodyCompositionRecordCount(1), 0);
  EXPECT_TRUE(d.BodyProfileGetEarliest(1)->Eof());
  EXPECT_TRUE(d.BodyProfileGetLatest(1)->Eof());
  EXPECT_EQ(d.BodyProfileGetCurrentWeight(1), 0);
  EXPECT_TRUE(d.BodyProfilesGet(1)->Eof());
}

TEST_F(BodyCompositionQueries, AddStoresTheDayAndAnswersTheNewId) {
  db.Connection().SQLExecute(
      "INSERT INTO BodyComposition (BodyCompositionID, UserID, CompositionDate, Weight) "
      "VALUES (40, 2, '2024-01-01 00:00:00', 150)");
  db.Connection().Commit();
  const qint32 id = AddWeight(1, Day(3, 9, 14, 30), 180);
  EXPECT_EQ(id, 41);
  EXPECT_EQ(Value("SELECT UserID FROM BodyComposition WHERE BodyCompositionID = 41").toLongLong(), 1);
  EXPECT_EQ(Value("SELECT CompositionDate FROM BodyComposition WHERE BodyCompositionID = 41").toString(),
            "2024-03-09 00:00:00");
  // Weight only: eleven zeros, the weight and method 5; TBW stays NULL.
  EXPECT_EQ(Value("SELECT Tricep + Chest + Abdomen + Supraillium + Thigh + IliacCrest + Subscapula + Kidney + Bicep + "
                  "MedialCalf + BodyFatPct FROM BodyComposition WHERE BodyCompositionID = 41")
                .toDouble(),
            0);
  EXPECT_EQ(Value("SELECT count(*) FROM BodyComposition WHERE BodyCompositionID = 41 AND Tricep = 0 AND Chest = 0 "
                  "AND Abdomen = 0 AND Supraillium = 0 AND Thigh = 0 AND IliacCrest = 0 AND Subscapula = 0 AND "
                  "Kidney = 0 AND Bicep = 0 AND MedialCalf = 0 AND BodyFatPct = 0 AND Weight = 180 AND "
                  "SiteMethod = 5 AND TBW IS NULL")
                .toLongLong(),
            1);
  EXPECT_EQ(db.CommittedValue("SELECT count(*) FROM BodyComposition").toLongLong(), 2);
  EXPECT_EQ(db.Db().BodyCompositionRecordCount(1), 1);
}

TEST_F(BodyCompositionQueries, ValuesGoToTheirColumnsInAlphabeticalArgumentOrder) {
  const qint32 id =
      db.Db().BodyCompositionAdd(7, Day(3, 9), SiteMethodEnum::ThreeSites, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5);
  const QString columns[] = {"Abdomen",    "Bicep",      "BodyFatPct",  "Chest", "IliacCrest", "Kidney",
                             "MedialCalf", "Subscapula", "Supraillium", "Thigh", "Tricep",     "Weight"};
  const auto check = [&](const std::vector<double>& expected) {
    const RecordSetRef row = db.Db().BodyCompositionGet(7, false);
    ASSERT_FALSE(row->Eof());
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(row->Field(columns[i]).DoubleValue(), expected[i]) << columns[i].toStdString();
  };
  check({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5});

  db.Connection().SQLExecute("UPDATE BodyComposition SET TBW = 55");
  db.Connection().Commit();
  db.Db().BodyCompositionEdit(Day(3, 10, 14, 30), SiteMethodEnum::NineSites, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, id);
  check({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  EXPECT_EQ(Value("SELECT CompositionDate || '/' || SiteMethod || '/' || UserID || '/' || TBW FROM BodyComposition")
                .toString(),
            "2024-03-10 00:00:00/3/7/55.0");
  EXPECT_EQ(db.CommittedValue("SELECT Weight FROM BodyComposition").toDouble(), 1);

  // The batch text is the same insert ending in "); " and runs nothing.
  const QString text = db.Db().BodyCompositionAdd_RawSql(7, Day(3, 9, 14, 30), SiteMethodEnum::ThreeSites, 1, 2, 3, 4,
                                                         5, 6, 7, 8, 9, 10, 11, 12.5);
  EXPECT_EQ(text,
            "INSERT INTO BodyComposition ( UserID, CompositionDate, Weight, Tricep, Chest, Abdomen, "
            "Supraillium, Thigh, IliacCrest, Subscapula, Kidney, Bicep, MedialCalf, BodyFatPct, SiteMethod ) "
            "VALUES (7,'2024-03-09 00:00:00',12.5,11,4,1,9,10,5,8,6,2,7,3,1); ");
  EXPECT_EQ(Value("SELECT count(*) FROM BodyComposition").toLongLong(), 1);
  db.Connection().SQLExecute(text);
  EXPECT_FALSE(db.Connection().Error());
  EXPECT_EQ(Value("SELECT count(*) FROM BodyComposition").toLongLong(), 2);
}

TEST_F(BodyCompositionQueries, EditAndDeleteOfMissingIdsChangeNothing) {
  const qint32 id = AddWeight(1, Day(3, 9), 180);
  db.Db().BodyCompositionEdit(Day(4, 1), SiteMethodEnum::WeightOnly, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, id + 1);
  db.Db().BodyCompositionDelete(id + 1);
  EXPECT_EQ(Weights(db.Db().BodyCompositionGet(1, false)), std::vector<double>{180});
  db.Db().BodyCompositionDelete(id);
  EXPECT_EQ(db.CommittedValue("SELECT count(*) FROM BodyComposition").toLongLong(), 0);
}

TEST_F(BodyCompositionQueries, LatestAndEarliestDays) {
  // Added out of date order, two entries on the earliest and on the latest day.
  AddWeight(1, Day(3, 9), 181);
  AddWeight(1, Day(3, 3), 190);
  AddWeight(1, Day(3, 12), 177);
  AddWeight(1, Day(3, 3, 8), 189);
  AddWeight(1, Day(3, 12, 18), 178);
  AddWeight(1, Day(3, 6), 185);
  AddWeight(2, Day(4, 1), 120);  // another client

  const auto sorted = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  const std::vector<double> all = Weights(db.Db().BodyCompositionGet(1, false));
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(sorted({all[0], all[1]}), (std::vector<double>{189, 190}));
  EXPECT_EQ(all[2], 185);
  EXPECT_EQ(all[3], 181);
  EXPECT_EQ(sorted({all[4], all[5]}), (std::vector<double>{177, 178}));

  EXPECT_EQ(sorted(Weights(db.Db().BodyCompositionGetLatest(1))), (std::vector<double>{177, 178}));
  EXPECT_EQ(sorted(Weights(db.Db().BodyCompositionGet(1, true))), (std::vector<double>{177, 178}));
  EXPECT_EQ(sorted(Weights(db.Db().BodyProfileGetEarliest(1))), (std::vector<double>{189, 190}));

  const std::vector<double> newest = Weights(db.Db().BodyProfileGetLatest(1));
  ASSERT_EQ(newest.size(), 6u);
  EXPECT_EQ(sorted({newest[0], newest[1]}), (std::vector<double>{177, 178}));
  EXPECT_EQ(newest[2], 181);

  // The weight of the latest day, not of the last entry added; of that
  // day's two entries, the one entered last.
  EXPECT_EQ(db.Db().BodyProfileGetCurrentWeight(1), 178);
  EXPECT_EQ(db.Db().BodyProfileGetCurrentWeight(2), 120);
  EXPECT_EQ(db.Db().BodyCompositionRecordCount(1), 6);

  const std::vector<qint64> both = {1, 2};
  EXPECT_EQ(Weights(db.Db().BodyCompositionGet(both)).size(), 7u);
}

TEST_F(BodyCompositionQueries, SingleEntryIsEarliestLatestAndCurrent) {
  AddWeight(3, Day(5, 5), 160.5);
  EXPECT_EQ(Weights(db.Db().BodyProfileGetEarliest(3)), std::vector<double>{160.5});
  EXPECT_EQ(Weights(db.Db().BodyProfileGetLatest(3)), std::vector<double>{160.5});
  EXPECT_EQ(db.Db().BodyProfileGetCurrentWeight(3), 160.5);
}

TEST_F(BodyCompositionQueries, GoalStartResetWritesZeroForThatClientOnly) {
  db.Connection().SQLExecute(
      "INSERT INTO [User] (UserID, FirstName, GoalStartDate) VALUES "
      "(1, 'A', '2024-01-01 00:00:00'), (2, 'B', '2024-01-01 00:00:00')");
  db.Connection().Commit();
  AddWeight(1, Day(3, 9), 180);
  db.Db().BodyCompositionResetUserGoalStartDate(1);
  EXPECT_EQ(Value("SELECT typeof(GoalStartDate) || ':' || GoalStartDate FROM [User] WHERE UserID = 1").toString(),
            "integer:0");
  EXPECT_EQ(Value("SELECT GoalStartDate FROM [User] WHERE UserID = 2").toString(), "2024-01-01 00:00:00");
  EXPECT_EQ(db.Db().BodyCompositionRecordCount(1), 1);
}

TEST_F(BodyCompositionQueries, BodyProfileRowsOldestFirst) {
  const qint32 later = db.Db().BodyProfileAdd(1, Day(6, 1, 9), 170, 32, 38, 40, 22, 13);
  const qint32 earlier = db.Db().BodyProfileAdd(1, Day(5, 1), 175, 33, 39, 41, 23, 14);
  EXPECT_NE(later, earlier);
  db.Db().BodyProfileEdit(169, 31, 37, 39, 21, 12.5, later);
  const RecordSetRef rows = db.Db().BodyProfilesGet(1);
  ASSERT_FALSE(rows->Eof());
  EXPECT_EQ(rows->Field("BodyProfileID").IntegerValue(), earlier);
  EXPECT_EQ(rows->Field("BodyProfileDate").StringValue(), "2024-05-01 00:00:00");
  rows->MoveNext();
  ASSERT_FALSE(rows->Eof());
  EXPECT_EQ(rows->Field("Weight").DoubleValue(), 169);
  EXPECT_EQ(rows->Field("UpperArm").DoubleValue(), 12.5);
  EXPECT_EQ(rows->Field("BodyProfileDate").StringValue(), "2024-06-01 00:00:00");
  EXPECT_TRUE(db.Db().BodyProfilesGet(2)->Eof());
}

TEST_F(BodyCompositionQueries, DatabaseErrorsRaise) {
  AddWeight(1, Day(3, 9), 180);
  db.Connection().SQLExecute("DROP TABLE BodyComposition");
  db.Connection().Commit();
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { db.Db().BodyCompositionGet(1, false); }, [&] { db.Db().BodyCompositionGetLatest(1); },
           [&] { db.Db().BodyProfileGetEarliest(1); }, [&] { db.Db().BodyProfileGetLatest(1); },
           [&] { db.Db().BodyProfileGetCurrentWeight(1); }, [&] { AddWeight(1, Day(3, 9), 180); },
           [&] { db.Db().BodyCompositionDelete(1); },
           // A failed count is an error, not "no entries".
           [&] { db.Db().BodyCompositionRecordCount(1); }}) {
    const RuntimeException error = Raised(call);
    EXPECT_EQ(error.ErrorNumber, 1);  // SQLITE_ERROR
    EXPECT_TRUE(error.Message.contains("no such table")) << error.Message.toStdString();
  }
  // A missing date fails before anything is written.
  EXPECT_THROW(db.Db().BodyCompositionAdd_RawSql(1, NullableDate(), SiteMethodEnum::WeightOnly, 0, 0, 0, 0, 0, 0, 0, 0,
                                                 0, 0, 0, 1),
               NilObjectException);
}
