#include <gtest/gtest.h>

#include "clients/clsUserList.h"
#include "core/VersionControl.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"

namespace {

class clsUserListTest : public ::testing::Test {
protected:
  clsUserListTest() {
    RunSql(mDb.Connection(), R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, BirthDate, Master, WebUpload, Contest, Team)
        VALUES (42, 'Zoë', 'Young', '1990-04-02 00:00:00', 0, 1, 1, 2),
               (7, '', 'Adams', NULL, 0, 'false', 0, 0),
               (8, 'Bo', '', NULL, 0, 0, 0, 0),
               (3, 'Lose', 'A Template', NULL, 1, 0, 0, 0),
               (4, 'Gain', 'Template', NULL, 'true', 0, 0, 0);
    )sql");
  }

  static QStringList Names(const clsUserList& list) {
    QStringList names;
    for (qint64 i = 1; i <= list.Count(); ++i) names << list.Item(i).Username;
    return names;
  }

  TempDatabase mDb;
};

TEST_F(clsUserListTest, OrdersAndNamesTheClients) {
  clsUserList list(mDb.Db());
  EXPECT_EQ(list.Count(), 0);
  list.GetUserList(false, false);
  // An empty first name leaves a bare comma, an empty last name a leading one.
  EXPECT_EQ(Names(list), (QStringList{", Bo", "Adams,", "Young, Zoë"}));
  list.GetUserList(true, true);
  EXPECT_EQ(Names(list), (QStringList{", Bo", "Adams,", "Young, Zoë", "A Template, Lose", "Template, Gain"}));
  list.GetUserList(true, false);
  EXPECT_EQ(Names(list), (QStringList{", Bo", "A Template, Lose", "Adams,", "Template, Gain", "Young, Zoë"}));

  const mudtUser young = list.Item(5);
  EXPECT_EQ(young.UserID, 42);
  EXPECT_EQ(young.BirthDate, At(1990, 4, 2));
  EXPECT_TRUE(young.WebUpload);
  EXPECT_FALSE(young.Master);
  EXPECT_TRUE(list.Item(4).Master);  // stored as 'true' by an import
  EXPECT_TRUE(list.Item(3).BirthDate.IsNil());
  EXPECT_THROW(list.Item(0), OutOfBoundsException);
  EXPECT_THROW(list.Item(6), OutOfBoundsException);
}

TEST_F(clsUserListTest, FindsEntriesByTheirCodeKey) {
  clsUserList list(mDb.Db());
  list.GetUserList(true, true);
  ASSERT_TRUE(list.Item(QStringLiteral("42")).has_value());
  EXPECT_EQ(list.Item(QStringLiteral("42"))->Username, "Young, Zoë");
  EXPECT_FALSE(list.Item(QStringLiteral("042")).has_value());
  EXPECT_FALSE(list.Item(QStringLiteral("99")).has_value());
}

TEST_F(clsUserListTest, OnlyTemplatesGiveAnEmptyClientList) {
  RunSql(mDb.Connection(), "DELETE FROM [User] WHERE Master = 0");
  clsUserList list(mDb.Db());
  list.GetUserList(false, false);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(clsUserListTest, DeletingDropsTheEntryAndTheRows) {
  RunSql(mDb.Connection(),
         "INSERT INTO BodyComposition (UserID, CompositionDate, Weight) VALUES (42, '2025-01-01', 150)");
  clsUserList list(mDb.Db());
  list.GetUserList(false, false);
  EXPECT_EQ(list.DeleteUser(42), "OK");
  EXPECT_EQ(Names(list), (QStringList{", Bo", "Adams,"}));
  EXPECT_FALSE(list.Item(QStringLiteral("42")).has_value());
  EXPECT_EQ(list.Item(QStringLiteral("7"))->Username, "Adams,");
  EXPECT_EQ(mDb.CommittedValue("select count(*) from [User] where UserID = 42").toInt(), 0);
  EXPECT_EQ(mDb.CommittedValue("select count(*) from BodyComposition").toInt(), 0);

  // A template is not in the client list: its deletion leaves the list alone.
  EXPECT_EQ(list.DeleteUser(3), "OK");
  EXPECT_EQ(list.Count(), 2);

  list.ArchiveUser(7);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(mDb.CommittedValue("select count(*) from [User] where UserID = 7").toInt(), 1);
}

TEST_F(clsUserListTest, ContestUsersComeAsRowsOnly) {
  clsUserList list(mDb.Db());
  list.GetUserList(false, false);
  const RecordSetRef rows = list.GetContestUsers();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(ColumnValues(rows, "UserID"), (QVariantList{8, 7, 42}));
}

TEST_F(clsUserListTest, NoExportListInAnyEdition) {
  const qint64 tier = VersionControl::ProductTier();
  const qint64 brand = VersionControl::ProductBrand();
  clsUserList list(mDb.Db());
  for (const qint64 edition : {1, 2, 3}) {
    VersionControl::SetEdition(edition, brand);
    EXPECT_EQ(list.GetClientExportUserList(), nullptr) << edition;
  }
  VersionControl::SetEdition(tier, brand);
}

TEST_F(clsUserListTest, AFailedLoadIsRaised) {
  RunSql(mDb.Connection(), "DROP TABLE [User]");
  clsUserList list(mDb.Db());
  EXPECT_THROW(list.GetUserList(true, true), RuntimeException);
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
