#include "MaintenanceWindowFixture.h"

#include "framework/gui/Label.h"
#include "maintenance/gui/frmRestoreDatabase.h"
#include "ui/xPushButton.h"

#include <QDir>

namespace {

class RestoreWindow : public MaintenanceWindowFixture {
protected:
  void SetUp() override {
    MaintenanceWindowFixture::SetUp();
    mCurrent.Connection().SQLExecute("INSERT INTO DataInfo (Name, Value) VALUES ('DatabaseVersion', 'current')");
    mCurrent.Connection().Commit();
    mBackup.Connection().SQLExecute("INSERT INTO DataInfo (Name, Value) VALUES ('DatabaseVersion', 'backup')");
    mBackup.Connection().Commit();
    mBackup.Db().Close();
    basMain::SetALDB(&mCurrent.Db());
  }
  void TearDown() override {
    basMain::SetALDB(nullptr);
    MaintenanceWindowFixture::TearDown();
  }
  QStringList DatabaseFolder() const { return QDir(mCurrent.Folder()).entryList(QDir::Files, QDir::Name); }
  static QString Version(const QString& path) {
    SQLiteDatabase db{FolderItem(path)};
    if (!db.Connect()) return "<none>";
    const QString value =
        db.SQLSelect("select Value from DataInfo where Name = 'DatabaseVersion'")->IdxField(1).StringValue();
    db.Close();
    return value;
  }

  TempDatabase mBackup;
  TempDatabase mCurrent;
};

}  // namespace

TEST_F(RestoreWindow, ArchivesTheFileInUseCopiesTheBackupInItsPlaceAndQuits) {
  Prompter().AnswerFile(mBackup.Path());
  EXPECT_TRUE(WithWindow<frmRestoreDatabase>(Features::NewfrmRestoreDatabase, [](frmRestoreDatabase* w) {
    EXPECT_EQ(w->Title(), "Alimora");
    EXPECT_EQ(w->Width(), 600);
    EXPECT_EQ(w->Height(), 240);
    EXPECT_TRUE(w->cnMessage()->Text().startsWith("Click \"Restore From Backup\" below"));
    EXPECT_LE(w->cnMessage()->heightForWidth(w->cnMessage()->width()), w->cnMessage()->height());
    w->grab().save("/tmp/i84-frmRestoreDatabase.png");
    QTest::mouseClick(w->cnRestore(), Qt::LeftButton);
  }));
  EXPECT_TRUE(Application::QuitRequested());
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages[0].startsWith("The current database file has been archived"));
  EXPECT_EQ(mCurrent.Db().Connection(), nullptr);

  const QStringList files = DatabaseFolder();
  ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
  EXPECT_TRUE(QRegularExpression("^AL Restore Archive \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.rsd$")
                  .match(files[0])
                  .hasMatch())
      << files[0].toStdString();
  EXPECT_EQ(files[1], "AL.rsd");
  EXPECT_EQ(Version(mCurrent.Path()), "backup");
  EXPECT_EQ(Version(mCurrent.Folder() + "/" + files[0]), "current");
}

TEST_F(RestoreWindow, AFileWithoutTheProgramsTablesOrADamagedOneIsRefusedWithNothingRenamed) {
  const QString foreign = mBackup.Folder() + "/foreign.rsd";
  {
    SQLiteDatabase other{FolderItem(foreign)};
    ASSERT_TRUE(other.CreateDatabaseFile());
    other.SQLExecute("create table Notes (Line text)");
    other.Close();
  }
  // The program's backup, with the pages of one table overwritten.
  const QString damaged = mBackup.Folder() + "/damaged.rsd";
  ASSERT_TRUE(QFile::copy(mBackup.Path(), damaged));
  {
    SQLiteDatabase copy{FolderItem(damaged)};
    ASSERT_TRUE(copy.Connect());
    copy.SQLExecute(
        "create table Notes (Line text); with recursive n(i) as (select 1 union all select i + 1 from n where i < "
        "400) insert into Notes select hex(randomblob(100)) from n");
    copy.Commit();
    copy.Close();
  }
  ASSERT_TRUE(DamageTablePages(damaged, "Notes"));

  Prompter().AnswerFile(foreign);
  Prompter().AnswerFile(damaged);
  Prompter().AnswerFile(QString());  // then cancels the dialog shown again
  EXPECT_TRUE(WithWindow<frmRestoreDatabase>(Features::NewfrmRestoreDatabase, [](frmRestoreDatabase* w) {
    QTest::mouseClick(w->cnRestore(), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->cnCancel(), Qt::LeftButton);
  }));
  ASSERT_EQ(Prompter().mMessages.size(), 2);
  EXPECT_TRUE(Prompter().mMessages[0].startsWith("The file you selected is not an Alimora database"));
  EXPECT_TRUE(Prompter().mMessages[1].startsWith("The file you selected is damaged"))
      << Prompter().mMessages[1].toStdString();
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_EQ(DatabaseFolder(), QStringList({"AL.rsd"}));
  EXPECT_NE(mCurrent.Db().Connection(), nullptr);
  EXPECT_EQ(Version(mCurrent.Path()), "current");
}
