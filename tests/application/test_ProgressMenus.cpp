#include "AppFixture.h"
#include "app/basMain.h"
#include "app/gui/Features.h"
#include "app/gui/MainMenu4800.h"
#include "app/gui/basMain_Windows.h"
#include "body/gui/frmBodyMeasurement.h"
#include "body/gui/frmGoals.h"
#include "body/gui/frmGraphs.h"
#include "clients/clsUser.h"
#include "framework/Clock.h"
#include "reports/ReportInfoScript.h"
#include "reports/clsLineChart.h"
#include "reports/clsReports.h"
#include "reports/gui/frmReportInfo.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/AppManagerScope.h"
#include "ui/xPushButton.h"

#include <QTest>

namespace {

// The program's menu bar over a real file on 31 January 2024: Ann Smith
// (client 1) has one tape measurement and two body compositions; Bob Jones
// (client 2) has none.
class ProgressMenus : public AppFixture {
protected:
  ProgressMenus() : mToday(QDateTime(QDate(2024, 1, 31), QTime(10, 0))) {}

  void SetUp() override {
    AppFixture::SetUp();
    RunSql(mDb.Connection(), R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, Gender, BirthDate, Height, Weight, Master)
        VALUES (1, 'Ann', 'Smith', 1, '1980-02-01 00:00:00', 5.5, 150, 0),
               (2, 'Bob', 'Jones', 0, '1975-07-04 00:00:00', 6.0, 200, 0);
      INSERT INTO BodyMeasurement (BodyMeasurementID, UserID, MeasurementDate, Waist)
        VALUES (1, 1, '2024-01-15 00:00:00', 30);
      INSERT INTO BodyComposition (BodyCompositionID, UserID, CompositionDate, SiteMethod, Weight, BodyFatPct)
        VALUES (1, 1, '2024-01-02 00:00:00', 4, 160, 25), (2, 1, '2024-01-30 00:00:00', 4, 156, 24);
    )sql");
    Features::CreateReportBuilder();
  }
  void TearDown() override {
    Features::ReleaseReportBuilder();
    AppFixture::TearDown();
  }

  static void Open(qint32 userID) {
    baseWindow* profile = Features::NewfrmUserOf(userID);
    ASSERT_NE(profile, nullptr);
    profile->Show();
    ASSERT_NE(basMain::User(), nullptr);
  }

  template <class W>
  static int Count() {
    int count = 0;
    for (Window* window : Windows::FrontToBack()) count += qobject_cast<W*>(window) != nullptr ? 1 : 0;
    return count;
  }

  Clock::FixedNow mToday;
  TempDatabase mDb;
  AppManagerScope mUnits;
};

}  // namespace

TEST_F(ProgressMenus, AMeasurementGraphNeedsTwoMeasurements) {
  MainMenu4800 bar;
  Install(bar);
  struct Case {
    qint32 mClient;
    const char* mMessage;
  };
  const Case cases[] = {
      {2, "There are no measurements to graph for this user."},
      {1, "There is only one measurement for this user. To build a graph you must have two or more measurements."},
  };
  for (const Case& c : cases) {
    Open(c.mClient);
    Prompter().mMessages.clear();
    Item(bar, "menuGraphMeasurement")->Choose();
    EXPECT_EQ(Prompter().mMessages, QStringList{QString::fromLatin1(c.mMessage)}) << c.mClient;
  }
}

TEST_F(ProgressMenus, TheBodyMenuItemsOpenOneWindowEachForTheClient) {
  MainMenu4800 bar;
  Install(bar);
  Open(1);
  for (int i = 0; i < 2; ++i) {
    Item(bar, "menuMeasurements")->Choose();
    Item(bar, "menuTrackingAndGoals")->Choose();
  }
  EXPECT_EQ(Count<frmBodyMeasurement>(), 1);
  EXPECT_EQ(Count<frmGoals>(), 1);
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();
}

TEST_F(ProgressMenus, TheCompositionGraphAsksForItsPeriodAndOpensAGraphOfTheClient) {
  MainMenu4800 bar;
  Install(bar);
  Open(1);
  basMain::ReportList()->SetStartDate(NullableDate::FromParts(2024, 1, 1));
  basMain::ReportList()->SetEndDate(NullableDate::FromParts(2024, 1, 31));
  ReportInfoScript dialog;
  dialog.Run([](frmReportInfo* info) { QTest::mouseClick(info->cmdGraph, Qt::LeftButton); },
             [&] { Item(bar, "menuGraphComposition")->Choose(); });
  EXPECT_TRUE(dialog.mRan);
  frmGraphs* graph = nullptr;
  for (Window* window : Windows::FrontToBack()) graph = graph ? graph : qobject_cast<frmGraphs*>(window);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->Title(), QStringLiteral("Body Composition Graph"));
  EXPECT_EQ(graph->Chart().Series().size(), 4);
  EXPECT_EQ(graph->Chart().xMax, 28);  // 2 to 30 January
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();
}
