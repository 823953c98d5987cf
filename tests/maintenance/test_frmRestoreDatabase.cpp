#include "MaintenanceWindowFixture.h"

#include "framework/gui/Label.h"
#include "maintenance/gui/frmRestoreDatabase.h"
#include "support/DatabasePages.h"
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

TEST_F(RestoreWindow, AFileWithoutTheProgramsTablesIsRefusedWithNothingRenamed) {
  const QString foreign = mBackup.Folder() + "/foreign.rsd";
  {
    SQLiteDatabase other{FolderItem(foreign)};
    ASSERT_TRUE(other.CreateDatabaseFile());
    other.SQLExecute("create table Notes (Line text)");
    other.Close();
  }
  Prompter().AnswerFile(foreign);
  Prompter().AnswerFile(QString());  // then cancels the dialog shown again
  EXPECT_TRUE(WithWindow<frmRestoreDatabase>(Features::NewfrmRestoreDatabase, [](frmRestoreDatabase* w) {
    QTest::mouseClick(w->cnRestore(), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->cnCancel(), Qt::LeftButton);
  }));
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages[0].startsWith("The file you selected is not an Alimora database"));
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_EQ(DatabaseFolder(), QStringList({"AL.rsd"}));
  EXPECT_NE(mCurrent.Db().Connection(), nullptr);
}

TEST_F(RestoreWindow, ADamagedBackupIsRefusedWithItsFindingsWhereverItsPagesAreHitAndTheProgramGoesOn) {
  // Copies of a program database, each damaged at one place, all chosen in
  // turn in the dialog that comes back after each refusal.
  QStringList damaged;
  for (const DatabasePages::Position& position : DatabasePages::ProgramDatabasePositions()) {
    damaged << mBackup.Folder() + QStringLiteral("/damaged %1.rsd").arg(damaged.size() + 1);
    ASSERT_TRUE(DatabasePages::DamagedTemplateCopy(position, damaged.last())) << position.Name.toStdString();
    Prompter().AnswerFile(damaged.last());
  }
  Prompter().AnswerFile(QString());
  EXPECT_TRUE(WithWindow<frmRestoreDatabase>(Features::NewfrmRestoreDatabase, [](frmRestoreDatabase* w) {
    QTest::mouseClick(w->cnRestore(), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible()) << "the restore window stays";
    QTest::mouseClick(w->cnCancel(), Qt::LeftButton);
  }));
  EXPECT_EQ(Prompter().mOpenFileRequests.size(), size_t(damaged.size() + 1)) << "the dialog came back each time";
  ASSERT_EQ(Prompter().mMessages.size(), damaged.size());
  for (qsizetype i = 0; i < damaged.size(); ++i) {
    const QString& message = Prompter().mMessages[i];
    SCOPED_TRACE(damaged[i].toStdString());
    // The program's check refuses it, or the engine cannot even read its
    // schema; either way its findings close the message.
    EXPECT_TRUE(message.startsWith("The file you selected is damaged") ||
                message.startsWith("The file you selected does not appear to be valid or is corrupted"))
        << message.toStdString();
    const QString findings = message.section("\n\n", -1);
    EXPECT_FALSE(findings.isEmpty() || findings.contains("The open file dialog")) << message.toStdString();
  }
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_EQ(DatabaseFolder(), QStringList({"AL.rsd"}));
  EXPECT_NE(mCurrent.Db().Connection(), nullptr);
  EXPECT_EQ(Version(mCurrent.Path()), "current");
}
