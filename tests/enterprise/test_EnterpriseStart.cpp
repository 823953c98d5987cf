// The whole program started with --enterprise, as a consultant's computer in
// a practice starts it: the real server on 127.0.0.1 hands out the practice's
// shared database, encrypted with the server's key, and the start window
// lists its clients. The flag only reaches the program through its own
// arguments, so this test runs in a test entry of its own that passes it.
#include "../app/MainRoadFixture.h"
#include "EnterpriseFixture.h"

#include "app/clsRegistry.h"
#include "data/clsDatabase.h"
#include "enterprise/clsEnterpriseClient.h"
#include "enterprise/gui/EnterpriseWindows.h"

namespace {

class EnterpriseStart : public MainRoadTest {
protected:
  void SetUp() override {
    MainRoadTest::SetUp();
    EnterpriseWindows::Install();
  }
  void TearDown() override {
    MainRoadTest::TearDown();
    clsEnterpriseClient::Singleton()->Close();
  }

  EnterpriseInstallation mInstallation;
  EnvironmentScope mSettingsFile{"ALIMORA_ENTERPRISE_SETTINGS", mInstallation.Path("enterprise.ini")};
};

}  // namespace

TEST_F(EnterpriseStart, TheFlagStartsTheProgramOnTheServersEncryptedDatabase) {
  if (!QCoreApplication::arguments().contains("--enterprise")) {
    GTEST_SKIP() << "run by the enterprise_start test entry, which passes --enterprise";
  }
  // The practice's database: the supplied template with one client, then
  // encrypted with the key the server hands out.
  QFile::remove(mInstallation.DatabasePath());
  CopyTemplate(mInstallation.DatabasePath(),
               "insert into User (FirstName, LastName, Master) values ('Ines', 'Abara', 0)");
  {
    SQLiteDatabase shared{FolderItem(mInstallation.DatabasePath())};
    ASSERT_TRUE(shared.Connect());
    ASSERT_TRUE(shared.ChangeEncryptionKey(mInstallation.mDatabaseKey)) << shared.ErrorMessage().toStdString();
  }
  // The installation's settings leave the mode off: the flag alone turns it on.
  EnterpriseSettings settings = mInstallation.mClient;
  settings.Mode = false;
  settings.Save(mInstallation.Path("enterprise.ini"));
  const quint16 port = mInstallation.StartServer();
  {
    // The server this computer uses, as the setup dialog stores it.
    clsRegistry preferences;
    preferences.LoadPreferences();
    preferences.SetPreference("EnterpriseServerAddress", "127.0.0.1");
    preferences.SetPreference("EnterpriseServerPort", qlonglong(port));
    preferences.StorePreferences();
  }

  bool started = false;
  QString sessionId;
  const bool startWindowRan = WithModal<frmMainMenuClient>(
      [&] { started = basMain::Main(); },
      [&](frmMainMenuClient* start) {
        const clsClientSession* session = clsEnterpriseClient::Singleton()->ClientSession();
        ASSERT_NE(session, nullptr);
        sessionId = session->SessionId;
        EXPECT_TRUE(mInstallation.SessionRow(sessionId).value("Disconnected").isNull());
        const auto connection = basMain::ALDB()->Connection();
        auto* sqlite = dynamic_cast<SQLiteDatabase*>(connection.get());
        ASSERT_NE(sqlite, nullptr);
        ASSERT_TRUE(sqlite->DatabaseFile());
        EXPECT_EQ(sqlite->DatabaseFile()->NativePath(), mInstallation.DatabasePath());
        QStringList shown;
        for (qint64 row = 0; row < start->grdUsers()->ListCount(); ++row) {
          for (int column = 0; column < start->grdUsers()->columnCount(); ++column) {
            shown << start->grdUsers()->Cell(row, column);
          }
        }
        EXPECT_TRUE(shown.join(' ').contains("Abara")) << shown.join('|').toStdString();
        start->grab().save("/tmp/i86b-enterprise-start.png");
      },
      30000);
  ASSERT_TRUE(startWindowRan) << "the start window never came: " << Prompter().mMessages.join('|').toStdString();
  EXPECT_TRUE(started);
  EXPECT_FALSE(QFile::exists(DataPath())) << "a local database was made";

  // Closing the program ends the session on the server, and the shared file
  // stays encrypted: no key, no tables.
  basMain::mobjAppManager->Close();
  EXPECT_FALSE(mInstallation.SessionRow(sessionId).value("Disconnected").isNull());
  SQLiteDatabase unkeyed{FolderItem(mInstallation.DatabasePath())};
  EXPECT_FALSE(unkeyed.Connect() && unkeyed.SQLSelect("select count(*) from User"));
}
