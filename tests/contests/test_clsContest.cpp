/*
 * Stores, loads, lists and deletes contest rows in a temporary database and checks both the
 * object's fields and the rows that result. ContestID steers the calls: while it is 0, Store
 * inserts a row and fills it in, and afterwards Store updates that row, while Load and Delete find
 * their row by it. Failures arrive as a RuntimeException, which Raised hands back so that its
 * number and message can be compared.
 */
#include "contests/clsContest.h"
#include "data/clsDatabase.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(Contest, StoringTwiceInsertsOnceThenUpdatesTheSameRowAndKeepsTheName) {
  TempDatabase temp;
  clsContest contest;
  contest.ContestName = "Winners' cup";
  contest.Gender = 3;
  contest.ReportType = 2;
  contest.SortOption = 1;
  contest.Team1 = "Jo's team";
  contest.Store(temp.Db());
  EXPECT_EQ(contest.ContestID, 1);

  // The identifier is now set, so this Store takes the update path. ReportType and Team2 reach the
  // row, but the changed ContestName does not.
  contest.ContestName = "Renamed";
  contest.ReportType = 3;
  contest.Team2 = "Blue";
  contest.Store(temp.Db());
  EXPECT_EQ(contest.ContestID, 1);
  EXPECT_EQ(temp.CommittedValue("select count(*) from ContestSettings"), 1);

  clsContest loaded;
  loaded.ContestID = 1;
  loaded.Load(temp.Db());
  EXPECT_EQ(loaded.ContestName, "Winners' cup");  // the apostrophe round-trips; the name never changes
  EXPECT_EQ(loaded.Team1, "Jo's team");
  EXPECT_EQ(loaded.Team2, "Blue");
  EXPECT_EQ(loaded.ReportType, 3);
  EXPECT_EQ(loaded.Gender, 3);
  // The duplicate count ignores letter case.
  EXPECT_EQ(clsContest::GetDuplicateCount(temp.Db(), "WINNERS' CUP"), 1);
}

TEST(Contest, NullColumnsLoadAsZeroOrEmptyAndNamesLoadTrimmed) {
  TempDatabase temp;
  RunSql(temp.Connection(),
         "insert into ContestSettings (ContestID, ContestName, Group1, Team2) values (4, NULL, '  Young  ', ' ')");
  const auto all = clsContest::LoadAll(temp.Db());
  ASSERT_EQ(all.size(), 1u);
  const clsContest& c = *all[0];
  EXPECT_EQ(c.ContestID, 4);
  EXPECT_EQ(c.ContestName, "");
  EXPECT_EQ(c.Group1, "Young");
  EXPECT_EQ(c.Team2, "");
  for (qint64 number : {c.Gender, c.HideName, c.ReportType, c.SortOption, c.FromAge1, c.ToAge3}) EXPECT_EQ(number, 0);
}

TEST(Contest, LoadingWithoutAnIdentifierAsksNothingAndAMissingRowIsNotFound) {
  {
    // No open database: an identifier of 0 must fail before any query.
    clsDatabase none;
    clsContest contest;
    contest.Team1 = "kept";
    // Team1 is compared afterwards because a refused load must leave the fields as they were.
    const RuntimeException failure = Raised([&] { contest.Load(none); });
    EXPECT_EQ(failure.ErrorNumber, -1);
    EXPECT_EQ(failure.Message, "Invalid record ID");
    EXPECT_EQ(contest.Team1, "kept");
  }
  TempDatabase temp;
  EXPECT_TRUE(clsContest::LoadAll(temp.Db()).empty());
  clsContest missing;
  missing.ContestID = 9;
  const RuntimeException failure = Raised([&] { missing.Load(temp.Db()); });
  EXPECT_EQ(failure.ErrorNumber, -2);
  EXPECT_EQ(failure.Message, "Record not found.");
}

TEST(Contest, StoringAContestDeletedMeanwhileRaisesInsteadOfUpdatingNothing) {
  TempDatabase temp;
  clsContest never;
  never.Delete(temp.Db());  // never stored: nothing happens

  clsContest contest;
  contest.ContestName = "Spring";
  contest.Store(temp.Db());
  contest.Delete(temp.Db());
  EXPECT_EQ(temp.CommittedValue("select count(*) from ContestSettings"), 0);
  // Delete leaves the object set for an update, so this Store matches no row and raises -2. An
  // insert instead would bring the count below to 1.
  const RuntimeException failure = Raised([&] { contest.Store(temp.Db()); });
  EXPECT_EQ(failure.ErrorNumber, -2);
  EXPECT_EQ(failure.Message, "Record not found.");
  EXPECT_EQ(temp.CommittedValue("select count(*) from ContestSettings"), 0);
}

}  // namespace
