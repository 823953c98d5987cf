#include "data/clsDatabase.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QDate>

namespace {

qint64 AddContest(clsDatabase& db, const QString& name, const QString& team1 = "Red") {
  return db.ContestAdd(name, 3, 0, 3, 1, team1, "Blue", "", "Young", "Middle", "", 18, 30, 31, 45, 0, 0);
}

TEST(ContestQueries, SettingsAreAddedEditedCountedAndDeleted) {
  TempDatabase temp;
  clsDatabase& db = temp.Db();
  EXPECT_EQ(AddContest(db, "Spring"), 1);
  EXPECT_EQ(AddContest(db, "Winners' cup", "Jo's team"), 2);

  EXPECT_EQ(ColumnValues(db.ContestGet(2), "Team1"), QVariantList{"Jo's team"});
  EXPECT_EQ(ColumnValues(db.ContestGet(0), "ContestName"), QVariantList({"Spring", "Winners' cup"}));
  EXPECT_EQ(ColumnValues(db.ContestGet(-4), "ContestID").size(), 2);
  EXPECT_TRUE(db.ContestGet(9)->Eof());
  EXPECT_EQ(ColumnValues(db.ContestGetList(), "ContestID").size(), 2);

  EXPECT_EQ(db.ContestCheckDuplicate("Winners' cup"), 1);
  EXPECT_EQ(db.ContestCheckDuplicate("SPRING"), 1);  // letter case does not tell names apart
  EXPECT_EQ(db.ContestCheckDuplicate(" Spring"), 0);
  EXPECT_EQ(db.ContestCheckDuplicate("Autumn"), 0);

  db.ContestEdit(1, 1, 1, 2, 2, "Gold", "Silver", "Bronze", "A", "B", "C", 20, 29, 30, 39, 40, 49);
  RecordSetRef edited = db.ContestGet(1);
  EXPECT_EQ(edited->Field("ContestName").StringValue(), "Spring");
  EXPECT_EQ(edited->Field("Team3").StringValue(), "Bronze");
  EXPECT_EQ(edited->Field("Hidename").IntegerValue(), 1);
  EXPECT_EQ(edited->Field("ToAge3").IntegerValue(), 49);

  RunSql(temp.Connection(),
         "insert into User (UserID, LastName, FirstName, Master) values "
         "(1, 'Avery', 'Ann', 0), (2, 'Adams', 'Zoe', 0), (3, 'Template', 'Plan', 1)");
  db.ContestEditContest(1, 1);
  db.ContestEditTeam(1, 2);
  db.ContestDelete(1);
  EXPECT_TRUE(db.ContestGet(1)->Eof());
  RecordSetRef choices = db.ContestGetUser(1);
  EXPECT_EQ(choices->Field("Contest").IntegerValue(), 1);
  EXPECT_EQ(choices->Field("Team").IntegerValue(), 2);
  EXPECT_EQ(ColumnValues(db.UserListContest(), "FirstName"), QVariantList({"Zoe", "Ann"}));
}

TEST(ContestQueries, AFailingDuplicateCountRaisesRatherThanCountingNone) {
  TempDatabase temp;
  AddContest(temp.Db(), "Spring");
  RunSql(temp.Connection(), "ALTER TABLE ContestSettings RENAME TO OldContests");
  EXPECT_FALSE(Raised([&] { temp.Db().ContestCheckDuplicate("Spring"); }).Message.isEmpty());
}

TEST(ContestQueries, ANewContestTakesItsIdentifierFromItsOwnInsert) {
  TempDatabase temp;
  // A row that appears with a greater identifier while the contest is stored
  // must not be taken for it.
  RunSql(temp.Connection(),
         "create trigger Shadow after insert on ContestSettings when new.ContestName = 'Main' "
         "begin insert into ContestSettings (ContestID, ContestName) values (new.ContestID + 100, "
         "'Shadow'); end");
  const qint64 id = AddContest(temp.Db(), "Main");
  EXPECT_EQ(ColumnValues(temp.Db().ContestGet(id), "ContestName"), QVariantList{"Main"});
}

// Six contest members and one onlooker. Team 1: Ann and Bob; team 2: Cy, Di
// and Hal; no team: Fay (25) and Gus (30 and a half). Start and end values
// are the first and last entries of each member in January 2024.
class ContestRankings : public ::testing::Test {
protected:
  void SetUp() override {
    const QDate today = QDate::currentDate();
    const auto born = [&](int years, int days) {
      return today.addYears(-years).addDays(-days).toString(QStringLiteral("yyyy-MM-dd")) + " 00:00:00";
    };
    RunSql(temp.Connection(),
           QStringLiteral("insert into User (UserID, FirstName, LastName, Gender, Team, Contest, Master, BirthDate) "
                          "values (1, 'Ann', 'Avery', 1, 1, 1, 0, '%1'), (2, 'Bob', 'Baker', 0, 1, 1, 0, '%1'), "
                          "(3, 'Cy', 'Cole', 0, 2, 1, 0, '%1'), (4, 'Di', 'Dunn', 1, 2, 1, 0, '%1'), "
                          "(5, 'Ed', 'Eves', 0, 1, 0, 0, '%1'), (6, 'Fay', 'Ford', 1, 0, 1, 0, '%2'), "
                          "(7, 'Gus', 'Gray', 0, 0, 1, 0, '%3'), (8, 'Hal', 'Hunt', 0, 2, 1, 0, '%1')")
               .arg(born(40, 0), born(25, 100), born(30, 182)));
    RunSql(temp.Connection(),
           "insert into BodyComposition (UserID, CompositionDate, Weight, BodyFatPct) values "
           "(1, '2024-01-02 00:00:00', 200, 30), (1, '2024-01-15 00:00:00', 195, 29), (1, '2024-01-30 00:00:00', 188, "
           "27), "
           "(2, '2024-01-03 00:00:00', 250, 25), (2, '2024-01-31 00:00:00', 237.5, 24), "
           "(2, '2024-01-31 08:00:00', 230, 23), (2, '2024-02-01 00:00:00', 200, 20), "
           "(3, '2023-12-30 00:00:00', 300, 35), (3, '2024-01-05 00:00:00', 180, 22), (3, '2024-01-20 00:00:00', 171, "
           "21), "
           "(4, '2024-01-10 00:00:00', 160, 28), "
           "(5, '2024-01-02 00:00:00', 300, 40), (5, '2024-01-30 00:00:00', 200, 30), "
           "(6, '2024-01-04 00:00:00', 140, 26), (6, '2024-01-28 00:00:00', 133, 25), "
           "(7, '2024-01-04 00:00:00', 190, 20), (7, '2024-01-28 00:00:00', 188, 20), "
           "(8, '2024-01-06 00:00:00', 0, 0), (8, '2024-01-26 00:00:00', 150, 20)");
    RunSql(temp.Connection(),
           "insert into BodyMeasurement (UserID, MeasurementDate, Waist, Hips, UpperThigh) values "
           "(1, '2024-01-02 00:00:00', 30, 40, 24), (1, '2024-01-30 00:00:00', 28, 39, 23.5), "
           "(2, '2024-01-03 00:00:00', 40, 42, 26), (2, '2024-01-31 00:00:00', 37, 41, 26), "
           "(3, '2024-01-05 00:00:00', 34, 38, 22), (3, '2024-01-20 00:00:00', 34, 38.5, 22), "
           "(4, '2024-01-10 00:00:00', 30, 36, 21), (5, '2024-01-02 00:00:00', 50, 50, 30), "
           "(5, '2024-01-30 00:00:00', 40, 40, 20)");
  }

  RecordSetRef Weight(qint64 fromAge, qint64 toAge, qint64 gender, const QString& kind, qint64 team, qint64 sort) {
    return temp.Db().ReportGetContestBodyComp(At(2024, 1, 1, 9), At(2024, 1, 31, 9), fromAge, toAge, gender, kind, team,
                                              sort);
  }
  RecordSetRef Girths(qint64 gender, qint64 team, qint64 sort) {
    return temp.Db().ReportGetContestBodyMeasure(At(2024, 1, 1), At(2024, 1, 31), 0, 99, gender, "T", team, sort);
  }

  TempDatabase temp;
};

TEST_F(ContestRankings, WeightLossByPercentageOrByPounds) {
  // Ann 200 -> 188: 12 lb, 6 %; Bob 250 -> 237.5 (the 08:00 entry of the last
  // day lies beyond the end): 12.5 lb, 5 %. Ed does not take part.
  RecordSetRef byPercent = Weight(0, 0, 3, "T", 1, 1);
  EXPECT_EQ(ColumnValues(byPercent, "Fname"), QVariantList({"Ann", "Bob"}));
  byPercent = Weight(0, 0, 3, "T", 1, 1);
  EXPECT_DOUBLE_EQ(byPercent->Field("Startweight").DoubleValue(), 200);
  EXPECT_DOUBLE_EQ(byPercent->Field("endWeight").DoubleValue(), 188);
  EXPECT_DOUBLE_EQ(byPercent->Field("WeightDiff").DoubleValue(), 12);
  EXPECT_DOUBLE_EQ(byPercent->Field("PctDiff").DoubleValue(), 0.06);
  EXPECT_DOUBLE_EQ(byPercent->Field("startFat").DoubleValue(), 30);
  EXPECT_DOUBLE_EQ(byPercent->Field("endFat").DoubleValue(), 27);
  EXPECT_EQ(byPercent->Field("Lname").StringValue(), "Avery");
  EXPECT_EQ(ColumnValues(Weight(0, 0, 3, "T", 1, 2), "UID"), QVariantList({2, 1}));
  EXPECT_EQ(ColumnValues(Weight(0, 0, 1, "T", 1, 2), "UID"), QVariantList{1});

  // Team 2: Cy 180 -> 171 (5 %), Di a single entry (0 %), Hal starting at 0 lb
  // (no percentage, last).
  RecordSetRef team2 = Weight(0, 0, 3, "T", 2, 1);
  EXPECT_EQ(ColumnValues(team2, "UID"), QVariantList({3, 4, 8}));
  team2 = Weight(0, 0, 3, "T", 2, 1);
  team2->MoveNext();
  EXPECT_DOUBLE_EQ(team2->Field("WeightDiff").DoubleValue(), 0);
  EXPECT_DOUBLE_EQ(team2->Field("PctDiff").DoubleValue(), 0);
  team2->MoveNext();
  EXPECT_TRUE(team2->Field("PctDiff").IsNull());
}

TEST_F(ContestRankings, AgeGroupsHoldOnlyClientsWithoutATeam) {
  EXPECT_EQ(ColumnValues(Weight(0, 99, 3, "A", 0, 2), "UID"), QVariantList({6, 7}));  // Fay 7 lb, Gus 2 lb
  EXPECT_EQ(ColumnValues(Weight(18, 30, 3, "A", 1, 2), "UID"), QVariantList{6});      // the team argument is ignored
  EXPECT_TRUE(Weight(31, 45, 3, "A", 0, 2)->Eof());                                   // Gus is 30 and a half
  EXPECT_EQ(ColumnValues(Weight(0, 99, 0, "A", 0, 2), "UID"), QVariantList{7});
}

TEST_F(ContestRankings, GirthLossOfWaistHipsAndThigh) {
  // Bob 3 + 1 + 0 = 4 in, Ann 2 + 1 + 0.5 = 3.5 in, whatever the sort option.
  for (qint64 sort : {1, 2}) EXPECT_EQ(ColumnValues(Girths(3, 1, sort), "UID"), QVariantList({2, 1}));
  RecordSetRef ann = Girths(1, 1, 1);
  EXPECT_DOUBLE_EQ(ann->Field("MDiff").DoubleValue(), 3.5);
  EXPECT_DOUBLE_EQ(ann->Field("StartHips").DoubleValue(), 40);
  EXPECT_DOUBLE_EQ(ann->Field("EndThigh").DoubleValue(), 23.5);
  // Team 2: Di unchanged (0) before Cy, whose hips grew half an inch.
  RecordSetRef team2 = Girths(3, 2, 1);
  EXPECT_EQ(ColumnValues(team2, "UID"), QVariantList({4, 3}));
  team2 = Girths(3, 2, 1);
  team2->MoveNext();
  EXPECT_DOUBLE_EQ(team2->Field("MDiff").DoubleValue(), -0.5);
}

}  // namespace
