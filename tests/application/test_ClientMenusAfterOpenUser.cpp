// The client's menu items and the Open User and New User commands around
// the client list: what stays open decides what the menus offer, and a
// profile that refuses to close keeps the user on her client.
#include "app/gui/App.h"
#include "app/gui/MainMenu4800.h"
#include "app/gui/clsToolButtonRec.h"
#include "app/gui/clsToolbar.h"
#include "clients/ClientWindowFixture.h"
#include "framework/gui/TextField.h"
#include "reports/gui/frmUserReports.h"
#include "support/ModalScript.h"
#include "ui/MenuItemExt.h"
#include "ui/xPushButton.h"

#include <QTimer>

namespace {

const char* const kClientMenuItems[] = {"menuUserProfile",  "menuUserNotes",        "menuExercise",
                                        "menuMealsScreen",  "menuMeasurements",     "menuTrackingAndGoals",
                                        "menuDietaryNeeds", "menuGraphComposition", "menuGraphMeasurement",
                                        "menuComposition",  "menuUserReports",      "menuFAM"};

class ClientMenus : public ClientWindowFixture {
protected:
  void SetUp() override {
    ClientWindowFixture::SetUp();
    Menus::SetApplicationMenuBar(MainMenu4800::Instance());
  }
  static MenuItem* Item(const char* name) { return MenuItemExt::ItemByName(MainMenu4800::Instance(), name); }
  // The client items enabled after a refresh, by name.
  static QStringList ClientItemsOn() {
    App::Instance()->RefreshMenus();
    QStringList on;
    for (const char* name : kClientMenuItems) {
      if (Item(name) != nullptr && Item(name)->Enabled()) on << QString::fromLatin1(name);
    }
    return on;
  }
  static QStringList AllClientItems() {
    QStringList all;
    for (const char* name : kClientMenuItems) all << QString::fromLatin1(name);
    return all;
  }
  static QStringList OpenWindows() {
    QStringList names;
    for (baseWindow* window : basMain::GetBaseWindows()) names << window->Name();
    names.sort();
    return names;
  }
};

}  // namespace

TEST_F(ClientMenus, AfterOpenUserAndCancelTheClientItemsFollowTheClientsWindowsStillOpen) {
  OpenProfile(1);
  basMain::OpenfrmMeals();
  basMain::OpenfrmUserReports();
  ASSERT_EQ(ClientItemsOn(), AllClientItems());

  const bool ran =
      WithModal<frmUserList>([] { Item("menuOpenUser")->Choose(); },
                             [](frmUserList* list) { QTest::mouseClick(list->cmdCancel(), Qt::LeftButton); });
  ASSERT_TRUE(ran) << "the client list did not come";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The profile took the meal planner with it; the client's reports stay
  // for the current client, and so do her items.
  EXPECT_EQ(OpenWindows(), QStringList{"frmUserReports"});
  ASSERT_NE(basMain::User(), nullptr);
  EXPECT_EQ(basMain::User()->UserID, 1);
  EXPECT_EQ(ClientItemsOn(), AllClientItems());

  // With the last of her windows closed they wait for a client again.
  ASSERT_TRUE(basMain::GetWindowOfClass<frmUserReports>()->Close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ClientItemsOn(), QStringList());
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('|').toStdString();
}

TEST_F(ClientMenus, OpenOrNewUserWithTheSaveQuestionCancelledKeepsTheProfileAndOpensNothing) {
  for (const char* command : {"menuOpenUser", "menuNewUser"}) {
    SCOPED_TRACE(command);
    Prompter().mQuestions.clear();
    frmUser* profile = OpenProfile(1);
    profile->txtEmail1()->setFocus();
    QTest::keyClicks(profile->txtEmail1(), "x");
    ASSERT_TRUE(profile->IsFormChanged());
    // Any modal window that comes is noted and closed.
    QStringList came;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget())) {
        came << modal->metaObject()->className();
        modal->Close();
      }
    });
    watch.start(5);
    Prompter().Answer(UserPrompt::Button::Cancel);
    Item(command)->Choose();
    watch.stop();
    ASSERT_EQ(Prompter().mQuestions.size(), 1u);
    EXPECT_EQ(Prompter().mQuestions[0].mMessage, "Do you wish to save changes to the User?");
    EXPECT_EQ(came, QStringList());
    EXPECT_EQ(basMain::GetWindowOfClass<frmUser>(), profile);
    EXPECT_TRUE(profile->IsFormChanged());
    EXPECT_EQ(basMain::User()->UserID, 1);
    EXPECT_EQ(ClientItemsOn(), AllClientItems());
    Prompter().Answer(UserPrompt::Button::Alternate);
    ASSERT_TRUE(profile->Close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

namespace {

// The client's menu items beside the toolbar buttons that open the same
// windows.
const std::pair<const char*, const char*> kItemsAndButtons[] = {{"menuMeasurements", "Measure"},
                                                                {"menuTrackingAndGoals", "Goals"},
                                                                {"menuMealsScreen", "Meals"},
                                                                {"menuExercise", "Exercise"},
                                                                {"menuUserReports", "UserReports"}};

}  // namespace

// One rule for the client's menu items and toolbar buttons, at each step of
// a client switch: both offered while a window works on a client, both off
// once none does.
TEST_F(ClientMenus, TheClientsItemsAndToolbarButtonsAgreeAtEachStepOfAClientSwitch) {
  basMain::OpenfrmToolbar();
  clsToolbar* toolbar = basMain::GetfrmToolbar();
  ASSERT_NE(toolbar, nullptr);
  // "on", "off", or what disagrees.
  const auto state = [&] {
    App::Instance()->RefreshMenus();
    QStringList on, off, disagree;
    for (const auto& [item, button] : kItemsAndButtons) {
      const clsToolButtonRec* record = toolbar->FindButton(QString::fromLatin1(button));
      const bool offered = record != nullptr && record->Enabled && record->Visible;
      const bool itemOn = Item(item)->Enabled();
      if (offered != itemOn) disagree << QString::fromLatin1(item) + (itemOn ? "=on " : "=off ") + button;
      (itemOn ? on : off) << QString::fromLatin1(item);
    }
    if (!disagree.isEmpty()) return disagree.join(", ");
    return QString(on.isEmpty() ? "off" : off.isEmpty() ? "on" : "mixed");
  };
  const auto openUser = [&](const char* search) {
    return WithModal<frmUserList>([] { Item("menuOpenUser")->Choose(); },
                                  [search](frmUserList* list) {
                                    if (search == nullptr) {
                                      QTest::mouseClick(list->cmdCancel(), Qt::LeftButton);
                                      return;
                                    }
                                    QTest::keyClicks(list->txtUser(), search);
                                    QTest::mouseClick(list->cmdOK(), Qt::LeftButton);
                                  });
  };
  EXPECT_EQ(state(), "off") << "nothing open";

  OpenProfile(1);
  EXPECT_EQ(state(), "on") << "the profile";
  basMain::OpenfrmUserReports();
  EXPECT_EQ(state(), "on") << "the profile and her reports";
  ASSERT_TRUE(openUser(nullptr));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(OpenWindows(), QStringList({"frmToolbar", "frmUserReports"}));
  EXPECT_EQ(state(), "on") << "her reports alone, after the client list was cancelled";
  ASSERT_TRUE(openUser("ngstr"));
  ASSERT_TRUE(QTest::qWaitFor([] { return basMain::User() && basMain::User()->UserID == 2; }));
  EXPECT_EQ(state(), "on") << "the other client's profile, and the reports that follow her";
  ASSERT_TRUE(basMain::GetWindowOfClass<frmUserReports>()->Close());
  EXPECT_EQ(state(), "on") << "her profile alone";
  basMain::OpenfrmUserReports();
  ASSERT_TRUE(basMain::GetWindowOfClass<frmUser>()->Close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(state(), "on") << "her reports, the profile closed";
  ASSERT_TRUE(basMain::GetWindowOfClass<frmUserReports>()->Close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(state(), "off") << "the last of her windows closed";

  // Her profile deletes her: her reports go with her, and so do her commands.
  frmUser* profile = OpenProfile(2);
  basMain::OpenfrmUserReports();
  Prompter().Answer(UserPrompt::Button::Default);
  profile->Delete();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenWindows(), QStringList({"frmToolbar"}));
  EXPECT_EQ(basMain::User(), nullptr);
  EXPECT_EQ(state(), "off") << "the client deleted";
}
