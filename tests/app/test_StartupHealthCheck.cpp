#include "StartupFixture.h"

#include "app/clsRegistry.h"
#include "maintenance/gui/MaintenanceWindows.h"
#include "maintenance/gui/frmHealthCheckRunning.h"
#include "support/ModalScript.h"

#include <QPointer>

// A real start with the maintenance windows installed: the after-launch
// check runs behind its window on the file start-up opened.
TEST_F(StartupTest, AStartRunsTheAfterLaunchCheckOnTheOpenedFile) {
  CopyTemplate(DataPath(),
               "insert into Handout (ID, Name, Heading, Handout) values (901, 'Tea', 'Drink', 'Hot'), "
               "(902, 'Tea', 'Drink', 'Hot')");
  clsRegistry store;
  store.SetPreference("FirstRunComplete", true);
  store.SetPreference("LastRunAppVersion", clsAppManager().RunningVersion());
  store.StorePreferences();
  MaintenanceWindows::Install();

  bool started = false;
  EXPECT_TRUE(WithModal<frmHealthCheckRunning>([&] { started = Start(); },
                                               [](frmHealthCheckRunning* w) {
                                                 const QPointer<frmHealthCheckRunning> window = w;
                                                 EXPECT_TRUE(QTest::qWaitFor(
                                                     [&] { return window.isNull() || !window->isVisible(); }, 15000));
                                               },
                                               20000));
  EXPECT_TRUE(started);
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('\n').toStdString();
  EXPECT_EQ(InDatabase("select count(*) from Handout where ID in (901, 902)"), QVariant(qlonglong(1)));
  EXPECT_EQ(InDatabase("select count(*) from DataInfo where Name = 'Check_VacuumAnalyze'"), QVariant(qlonglong(1)));
  // The steps after the check still come, from the services below the windows.
  EXPECT_EQ(mMaintenance->mCalls, QStringList({"Patch_PrimaryKeys", "DuplicateCountEstimate"}));
}
