#include "AppFixture.h"
#include "app/basMain.h"
#include "app/gui/Features.h"
#include "app/gui/MainMenu4800.h"
#include "app/gui/basMain_Windows.h"
#include "body/gui/clsBodyCompField.h"
#include "body/gui/frmBodyComposition.h"
#include "clients/clsUser.h"
#include "framework/Clock.h"
#include "framework/gui/Listbox.h"
#include "support/ModalScript.h"
#include "support/RealPrompter.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/AppManagerScope.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// The program's menu bar over a real file on 31 January 2024: Ann Smith
// (client 1) weighed 150 lb at 22 % body fat today; Bob Jones (client 2)
// has no entries.
class BodyCompositionMenus : public AppFixture {
protected:
  BodyCompositionMenus() : mToday(QDateTime(QDate(2024, 1, 31), QTime(10, 0))) {}

  void SetUp() override {
    AppFixture::SetUp();
    RunSql(mDb.Connection(), R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, Gender, BirthDate, Height, Weight, Master)
        VALUES (1, 'Ann', 'Smith', 1, '1980-02-01 00:00:00', 5.5, 150, 0),
               (2, 'Bob', 'Jones', 0, '1975-07-04 00:00:00', 6.0, 200, 0);
      INSERT INTO BodyComposition (BodyCompositionID, UserID, CompositionDate, SiteMethod, Weight, Tricep, Chest,
                                   Abdomen, Supraillium, Thigh, IliacCrest, Subscapula, Kidney, Bicep, MedialCalf,
                                   BodyFatPct)
        VALUES (1, 1, '2024-01-31 00:00:00', 4, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22);
    )sql");
  }

  // Ann's profile, opened as the start window opens a client's.
  static void OpenAnn() {
    baseWindow* profile = Features::NewfrmUserOf(1);
    ASSERT_NE(profile, nullptr);
    profile->Show();
    ASSERT_NE(basMain::User(), nullptr);
    ASSERT_EQ(basMain::User()->UserID, 1);
  }

  static void Type(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  QString StoredBodyFat() {
    return mDb.CommittedValue("SELECT group_concat(BodyFatPct, ',') FROM BodyComposition WHERE UserID = 1").toString();
  }

  Clock::FixedNow mToday;
  TempDatabase mDb;
  AppManagerScope mUnits;
};

}  // namespace

TEST_F(BodyCompositionMenus, TheCompositionItemOpensTheWindowAndItsSaveQuestionLeavesTheMenusWorking) {
  MainMenu4800 bar;
  Install(bar);
  OpenAnn();
  app().RefreshMenus();
  ASSERT_TRUE(Enabled(bar, "menuComposition"));
  Item(bar, "menuComposition")->Choose();
  frmBodyComposition* window = basMain::GetfrmBodyComposition();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "Body Composition - Ann Smith");
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->Field("cnBodyFat_BodyFat")->Text(), "22.00");
  Item(bar, "menuComposition")->Choose();
  EXPECT_EQ(basMain::FormLoadCount("frmBodyComposition"), 1);

  Type(window->Field("cnBodyFat_BodyFat"), "25");
  app().RefreshMenus();
  EXPECT_TRUE(Enabled(bar, "menuSave"));
  EXPECT_TRUE(Enabled(bar, "menuRevertToLastSaved"));
  EXPECT_FALSE(Enabled(bar, "menuDeleteData"));

  // Close from the menu: the real question box, answered with Escape.
  QString asked;
  {
    RealPrompter real;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !asked.isEmpty()) return;
      asked = box->text();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(5);
    Item(bar, "menuCloseWindow")->Choose();
  }
  EXPECT_EQ(asked, "Save Changes");
  ASSERT_EQ(basMain::GetfrmBodyComposition(), window);
  EXPECT_EQ(window->Field("cnBodyFat_BodyFat")->Text(), "25");

  // Once the box has gone the window's items serve again.
  app().RefreshMenus();
  EXPECT_TRUE(Enabled(bar, "menuSave"));
  EXPECT_TRUE(Enabled(bar, "menuCloseWindow"));
  Item(bar, "menuSave")->Choose();
  EXPECT_EQ(StoredBodyFat(), "25.0");
  app().RefreshMenus();
  EXPECT_FALSE(Enabled(bar, "menuSave"));
  Item(bar, "menuCloseWindow")->Choose();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(basMain::GetfrmBodyComposition(), nullptr);
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();
}

TEST_F(BodyCompositionMenus, OpeningAnotherClientClosesTheWindowAfterItsQuestion) {
  MainMenu4800 bar;
  Install(bar);
  OpenAnn();
  Item(bar, "menuComposition")->Choose();
  QPointer<frmBodyComposition> window = basMain::GetfrmBodyComposition();
  ASSERT_NE(window, nullptr);
  Type(window->Field("cnBodyFat_BodyFat"), "24");

  // Cancel keeps the window, its edits and Ann's profile, and no client
  // list comes; the command returns with the answer, so nothing is waited for.
  Prompter().AnswerCaption("Cancel");
  EXPECT_FALSE(WithModal<Window>([&] { Item(bar, "menuOpenUser")->Choose(); }, [](Window*) {}, 0));
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->IsClosing());
  EXPECT_EQ(window->Field("cnBodyFat_BodyFat")->Text(), "24");
  EXPECT_TRUE(basMain::IsFormLoaded("frmUser"));

  // Yes stores the edits for Ann before the window goes with her profile.
  Prompter().AnswerCaption("Yes");
  EXPECT_TRUE(WithModal<Window>([&] { Item(bar, "menuOpenUser")->Choose(); }, [](Window*) {}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull() || window->IsClosing());
  EXPECT_EQ(basMain::GetfrmBodyComposition(), nullptr);
  EXPECT_EQ(StoredBodyFat(), "24.0");
  EXPECT_EQ(Prompter().mQuestions.size(), 2u);

  // Bob's window starts from his own (empty) list of dates.
  auto bob = std::make_shared<clsUser>();
  bob->GetUser(mDb.Db(), 2);
  basMain::SetUser(bob);
  Item(bar, "menuComposition")->Choose();
  frmBodyComposition* bobs = basMain::GetfrmBodyComposition();
  ASSERT_NE(bobs, nullptr);
  EXPECT_EQ(bobs->Title(), "Body Composition - Bob Jones");
  EXPECT_EQ(bobs->grdDate()->ListCount(), 0);
  EXPECT_EQ(bobs->Field("cnBodyFat_BodyFat")->Text(), "");
}
