// A damaged database replaced by a backup before any client is opened: from
// the question the start asks, and from File > Restore Database... while the
// start window is open, each through the program's own windows, menus and
// maintenance services; the next start opens the backup.
#include "AppFixture.h"
#include "app/EnvironmentScope.h"
#include "app/QuitRequest.h"
#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "app/gui/basMain_Windows.h"
#include "app/gui/frmMainMenuClient.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"
#include "framework/gui/Application.h"
#include "maintenance/gui/MaintenanceWindows.h"
#include "maintenance/gui/frmRestoreDatabase.h"
#include "support/DatabasePages.h"
#include "support/ModalScript.h"
#include "support/TempDatabase.h"
#include "ui/xPushButton.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QByteArray Digest(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                        : QByteArray();
}

// Starts of the program through its open event in temporary folders, with
// the maintenance windows the program installs; a first start has made the
// database, and a backup of last week holds a marker the database in use
// lacks.
class RestoreAtStart : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    ForgetQuit();
    basMain::mobjAdmin.reset();
    mPreviousServices = MaintenanceServices::Install(std::make_shared<MaintenanceWindows>(nullptr));
    ASSERT_TRUE(StartToTheStartWindow([](frmMainMenuClient*) {}));
    EndTheRun();
    // A copy the user made with File > Backup a week ago: a start that finds
    // the database whole writes the day's copy over last week's of the weekday.
    const QDateTime lastWeek = QDateTime::currentDateTime().addDays(-7);
    mBackup = DataPath("AL Backup " + lastWeek.toString("yyyy-MM-dd HH-mm-ss") + ".rsd");
    ASSERT_TRUE(QFile::copy(DataPath(), mBackup));
    RunOn(mBackup, "insert into DataInfo (Name, Value) values ('Marker', 'the backup')");
    // The first start's copy of the day counts as last week's, so this
    // day's start checks the file before it copies it again.
    const QString weekday =
        DataPath(QStringLiteral("AL Backup For Week Day %1.rsd").arg(QDate::currentDate().dayOfWeek() % 7 + 1));
    for (const QString& path : {mBackup, weekday}) {
      QFile backup(path);
      ASSERT_TRUE(backup.open(QIODevice::ReadWrite));
      ASSERT_TRUE(backup.setFileTime(lastWeek, QFileDevice::FileModificationTime));
    }
    mBackupDigest = Digest(mBackup);
    Prompter().mMessages.clear();
  }
  void TearDown() override {
    if (basMain::mobjVTRegistry || basMain::mobjAppManager) app().Event_Close();
    if (app().MainFrame() != nullptr) app().MainFrame()->hide();
    ForgetQuit();
    MaintenanceServices::Install(mPreviousServices);
    AppFixture::TearDown();
  }
  // A quit asked for outside the event loop ends every later modal loop at
  // once, until the application's own loop has run: run it, and forget.
  static void ForgetQuit() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    Application::ResetQuit();
  }
  // One start up to its start window, where the script runs; false when the
  // start window never came.
  bool StartToTheStartWindow(const std::function<void(frmMainMenuClient*)>& script) {
    return WithModal<frmMainMenuClient>([] { app().Event_Open(); }, script, 60000);
  }
  // The run ends as the program's does: its close event, then the toolbar
  // that closing the start window opened.
  void EndTheRun() {
    app().Event_Close();
    if (clsToolbar* toolbar = basMain::GetfrmToolbar()) toolbar->Close();
    ForgetQuit();
    basMain::mobjAdmin.reset();
  }
  // What the database file holds now: restored from the backup, with the
  // file in use archived beside it.
  void ExpectTheBackupInPlace() {
    EXPECT_TRUE(Prompter().mMessages.contains(
        "The current database file has been archived (renamed and date stamped in its current location) and the "
        "database file you selected has been restored (copied to your database location). Alimora will now quit. "
        "When you relaunch Alimora it will use the database file you selected for restore."))
        << Prompter().mMessages.join('|').toStdString();
    EXPECT_EQ(Digest(DataPath()), mBackupDigest) << "the backup is the database now";
    EXPECT_EQ(Digest(mBackup), mBackupDigest) << "the backup itself is unchanged";
    EXPECT_EQ(QDir(DataPath(QString())).entryList({"AL Restore Archive *.rsd"}, QDir::Files).size(), 1);
  }
  // The next start opens the restored file without a question.
  void ExpectTheNextStartOpensIt() {
    Prompter().mQuestions.clear();
    Prompter().mMessages.clear();
    QString marker;
    ASSERT_TRUE(StartToTheStartWindow([&](frmMainMenuClient*) {
      marker = ValueInFile(DataPath(), "select Value from DataInfo where Name = 'Marker'").toString();
      const RecordSetRef rows =
          basMain::ALDB()->Connection()->SQLSelect("select Value from DataInfo where Name = 'Marker'");
      EXPECT_TRUE(rows && !rows->Eof() && rows->IdxField(1).StringValue() == "the backup");
    }));
    EXPECT_EQ(marker, "the backup");
    EXPECT_TRUE(Prompter().mQuestions.empty()) << Prompter().mQuestions[0].mMessage.toStdString();
    EXPECT_FALSE(Application::QuitRequested());
  }

  QString DataPath(const QString& name = QStringLiteral("AL.rsd")) const {
    return mRoot.filePath(QStringLiteral("data/") + name);
  }
  static void RunOn(const QString& path, const QString& statements) {
    SQLiteDatabase db{FolderItem(path)};
    ASSERT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
    db.SQLExecute(statements);
    ASSERT_FALSE(db.Error()) << db.ErrorMessage().toStdString();
    db.Commit();
  }

  QTemporaryDir mRoot;
  EnvironmentScope mData{"ALIMORA_DATA_DIR", mRoot.filePath(QStringLiteral("data"))};
  EnvironmentScope mPreferences{"ALIMORA_PREFERENCES_DIR", mRoot.filePath(QStringLiteral("preferences"))};
  EnvironmentScope mDocuments{"ALIMORA_DOCUMENTS_DIR", mRoot.filePath(QStringLiteral("documents"))};
  EnvironmentScope mProgram{"ALIMORA_PROGRAM_DIR", mRoot.filePath(QStringLiteral("program"))};
  std::shared_ptr<iMaintenanceServices> mPreviousServices;
  QString mBackup;
  QByteArray mBackupDigest;
};

}  // namespace

TEST_F(RestoreAtStart, RestoreChosenInTheDamageQuestionPutsTheBackupInPlaceAndTheNextStartOpensIt) {
  ASSERT_TRUE(DatabasePages::Damage(DataPath(), {DatabasePages::RowPages(DataPath(), "Food").at(3)}, 2048));
  Prompter().AnswerCaption("Restore...");
  Prompter().AnswerFile(mBackup);
  bool quit = false;
  // A start that went on to its start window instead is a failure, ended there.
  QTimer noStartWindow;
  QObject::connect(&noStartWindow, &QTimer::timeout, [] {
    if (auto* start = qobject_cast<frmMainMenuClient*>(ActiveModalWindow())) {
      ADD_FAILURE() << "the start went on to its start window";
      start->Close();
    }
  });
  noStartWindow.start(50);
  const bool restoreCame = WithModal<frmRestoreDatabase>(
      [&] {
        try {
          app().Event_Open();
        } catch (const QuitRequest&) {
          quit = true;
        }
      },
      [](frmRestoreDatabase* restore) { QTest::mouseClick(restore->cnRestore(), Qt::LeftButton); }, 60000);
  noStartWindow.stop();
  ASSERT_TRUE(restoreCame) << "no restore window: " << Prompter().mMessages.join('|').toStdString();
  ASSERT_EQ(Prompter().mQuestions.size(), 1u);
  EXPECT_TRUE(Prompter().mQuestions[0].mMessage.contains(QFileInfo(mBackup).fileName() + ", "));
  EXPECT_TRUE(quit) << "the start went on after the restore";
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(basMain::GetfrmToolbar(), nullptr) << "no further step of the start ran";
  ExpectTheBackupInPlace();

  EndTheRun();
  ExpectTheNextStartOpensIt();
}

TEST_F(RestoreAtStart, FileRestoreDatabaseWorksWhileTheStartWindowIsOpen) {
  bool restoreCame = false;
  ASSERT_TRUE(StartToTheStartWindow([&](frmMainMenuClient*) {
    // The File menu opened from the menu bar of the frame window, as the
    // platform delivers the click: no window may block it.
    QMainWindow* frame = app().MainFrame();
    QMenuBar* bar = frame->menuBar();
    QAction* file = Item(*Menus::ApplicationMenuBar(), "FileMenu")->QtAction();
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, bar->mapTo(frame, bar->actionGeometry(file).center()));
    ASSERT_TRUE(WaitFor([&] { return file->menu()->isVisible(); })) << "the File menu did not open";
    // Beside the start window the menus stay usable: it serves New User and
    // Import itself.
    for (const char* name : {"menuRestoreDatabase", "menuNewUser", "menuImport"})
      EXPECT_TRUE(Enabled(*Menus::ApplicationMenuBar(), name)) << name;

    QAction* restore = Item(*Menus::ApplicationMenuBar(), "menuRestoreDatabase")->QtAction();
    Prompter().AnswerFile(mBackup);
    restoreCame = WithModal<frmRestoreDatabase>(
        [&] {
          QTest::mouseClick(file->menu()->windowHandle(), Qt::LeftButton, {},
                            file->menu()->actionGeometry(restore).center());
        },
        [](frmRestoreDatabase* window) { QTest::mouseClick(window->cnRestore(), Qt::LeftButton); }, 10000);
  }));
  ASSERT_TRUE(restoreCame) << "Restore Database... opened nothing";
  EXPECT_TRUE(Application::QuitRequested());
  ExpectTheBackupInPlace();

  EndTheRun();
  ExpectTheNextStartOpensIt();
}
