#include "data/clsDataInfo.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

const QString kRegionMessage = QStringLiteral(
    "Your database region is missing or does not appear to be correct. Because this affects Food IDs and web "
    "uploads, and prevents a database health check, please contact tech support for assistance in properly "
    "identifying and, if necessary, reparing your database.");

// A database with the built-in schema and a library folder of its own.
class RegionTest : public ::testing::Test {
protected:
  void SetUp() override {
    mPreviousLibrary = qgetenv("ALIMORA_LIBRARY_DIR");
    qputenv("ALIMORA_LIBRARY_DIR", mLibrary.path().toUtf8());
  }
  void TearDown() override { qputenv("ALIMORA_LIBRARY_DIR", mPreviousLibrary); }

  void WriteLibraryFile(const QString& name, const QByteArray& content) {
    QDir(mLibrary.path()).mkpath(QFileInfo(mLibrary.filePath(name)).path());
    QFile file(mLibrary.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QVariant StoredRegion() const {
    return mDb.CommittedValue("select Value from DataInfo where Name = 'DatabaseRegion'");
  }

  QTemporaryDir mLibrary;
  QByteArray mPreviousLibrary;
  TempDatabase mDb;
};

TEST_F(RegionTest, StoredRegionIsTrimmedAndKeptAsStored) {
  clsDataInfo::StoreValue(mDb.Db(), "DatabaseRegion", " AUS\r\n");
  WriteLibraryFile("region.txt", "us");  // not consulted while a region is stored
  EXPECT_EQ(mDb.Db().Region(), QStringLiteral("AUS"));
  EXPECT_EQ(StoredRegion(), QVariant(QStringLiteral(" AUS\r\n")));
}

TEST_F(RegionTest, ShippedRegionIsStoredOnFirstUse) {
  WriteLibraryFile("region.txt", "us\n");
  EXPECT_EQ(mDb.Db().Region(), QStringLiteral("us"));
  EXPECT_EQ(StoredRegion(), QVariant(QStringLiteral("us\n")));  // stored as read
  // Later readers of the same or a new object no longer need the file.
  QFile::remove(mLibrary.filePath("region.txt"));
  EXPECT_EQ(mDb.Db().Region(), QStringLiteral("us"));
  clsDatabase fresh;
  fresh.SetConnection(mDb.NewConnection());
  EXPECT_EQ(fresh.Region(), QStringLiteral("us"));
}

TEST_F(RegionTest, AMissingOrWrongRegionIsRaisedAtEveryCall) {
  for (int call = 0; call < 2; ++call) {
    const RuntimeException error = Raised([&] { mDb.Db().Region(); });
    EXPECT_EQ(error.ErrorNumber, -1);
    EXPECT_EQ(error.Message, kRegionMessage);
  }
  EXPECT_FALSE(StoredRegion().isValid());  // nothing stored

  clsDataInfo::StoreValue(mDb.Db(), "DatabaseRegion", "uk");
  for (int call = 0; call < 2; ++call) EXPECT_EQ(Raised([&] { mDb.Db().Region(); }).Message, kRegionMessage);
  // Once mended in the database, the region is served.
  clsDataInfo::StoreValue(mDb.Db(), "DatabaseRegion", "aus");
  EXPECT_EQ(mDb.Db().Region(), QStringLiteral("aus"));
}

TEST_F(RegionTest, AusIsRefusedOnAUsFoodList) {
  clsDataInfo::StoreValue(mDb.Db(), "DatabaseRegion", "aus");
  SQLiteDatabase& db = mDb.Connection();
  db.SQLExecute("insert into Food (FoodID, Name) values (-100001, 'Silk Plain Soy Milk')");
  mDb.Db().CommitSqlExecute();
  EXPECT_EQ(mDb.Db().Region(), QStringLiteral("aus"));  // no food -100000: passes

  clsDatabase fresh;
  fresh.SetConnection(mDb.NewConnection());
  db.SQLExecute("insert into Food (FoodID, Name) values (-100000, 'silk plain soy milk')");
  mDb.Db().CommitSqlExecute();
  EXPECT_EQ(Raised([&] { fresh.Region(); }).Message, kRegionMessage);

  clsDataInfo::StoreValue(mDb.Db(), "DatabaseRegion", "us");  // "us" is not tested against the foods
  EXPECT_EQ(fresh.Region(), QStringLiteral("us"));
}

TEST_F(RegionTest, FoodModeFlagIsReadFromEachOpenedDatabase) {
  const struct {
    const char* stored;
    bool flag;
  } cases[] = {{"True", true}, {"true", true}, {"false", false}, {"yes", false}, {nullptr, false}};
  for (const auto& c : cases) {
    mDb.Connection().SQLExecute("delete from DataInfo");
    mDb.Db().CommitSqlExecute();
    if (c.stored != nullptr) clsDataInfo::StoreValue(mDb.Db(), "Qelvora_Database", c.stored);
    clsDatabase opened;  // as at the next start of the program
    opened.SetConnection(mDb.NewConnection());
    EXPECT_EQ(opened.Qelvora(), c.flag) << (c.stored ? c.stored : "no value");
  }
  // QelvoraLoad reads the value again after it changed in this run.
  clsDataInfo::StoreValue(mDb.Db(), "Qelvora_Database", "false");
  EXPECT_FALSE(mDb.Db().Qelvora());
  clsDataInfo::StoreValue(mDb.Db(), "Qelvora_Database", "true");
  mDb.Db().QelvoraLoad();
  EXPECT_TRUE(mDb.Db().Qelvora());
}

TEST_F(RegionTest, DataPatchesAreReadFromTheLibrary) {
  WriteLibraryFile("Data Patches/fix.sql", "update Food set Name = 'Crème';");
  QDir(mLibrary.path()).mkpath("Data Patches/folder.sql");
  WriteLibraryFile("secret.txt", "outside");
  clsDatabase& db = mDb.Db();
  EXPECT_EQ(db.LoadDataPatch("fix.sql"), QStringLiteral("update Food set Name = 'Crème';"));
  for (const char* name : {"folder.sql", "missing.sql", "../secret.txt", "", ".."}) {
    EXPECT_EQ(db.LoadDataPatch(name), QString()) << name;
  }
}

TEST(DataInfo, StoreAndLoadValues) {
  TempDatabase temp;
  EXPECT_EQ(clsDataInfo::LoadValue(temp.Db(), "Missing"), QString());
  clsDataInfo::StoreValue(temp.Db(), "O'Name", "first");
  clsDataInfo::StoreValue(temp.Db(), "Other", "x");
  clsDataInfo::StoreValue(temp.Db(), "O'Name", "second");
  EXPECT_EQ(clsDataInfo::LoadValue(temp.Db(), "O'Name"), QStringLiteral("second"));
  EXPECT_EQ(clsDataInfo::LoadValue(temp.Db(), "o'name"), QString());  // names match exactly
  EXPECT_EQ(temp.CommittedValue("select group_concat(RecordId || Name, ',') from DataInfo"),
            QVariant(QStringLiteral("1O'Name,2Other")));

  // Inside a nested transaction the fact commits with it.
  temp.Db().SqlTransactionOpen();
  clsDataInfo::StoreValue(temp.Db(), "Inside", "y");
  EXPECT_EQ(temp.CommittedValue("select count(*) from DataInfo where Name = 'Inside'"), QVariant(qlonglong(0)));
  temp.Db().SqlTransactionClose();
  EXPECT_EQ(temp.CommittedValue("select Value from DataInfo where Name = 'Inside'"), QVariant(QStringLiteral("y")));

  clsDatabase closed;
  const RuntimeException error = Raised([&] { clsDataInfo::LoadValue(closed, "DatabaseRegion"); });
  EXPECT_EQ(error.ErrorNumber, -1);
  EXPECT_EQ(error.Message, QStringLiteral("No database open"));
  EXPECT_EQ(Raised([&] { clsDataInfo::StoreValue(closed, "a", "b"); }).Message, QStringLiteral("No database open"));
}

}  // namespace
