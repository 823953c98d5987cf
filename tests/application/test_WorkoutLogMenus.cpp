#include "AppFixture.h"
#include "app/basMain.h"
#include "app/gui/Features.h"
#include "app/gui/MainMenu4800.h"
#include "app/gui/basMain_Main.h"
#include "app/gui/basMain_Windows.h"
#include "clients/clsUser.h"
#include "fitness/gui/frmExercise.h"
#include "framework/Clock.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/AppManagerScope.h"
#include "ui/ListBox_DelayedEditCell.h"
#include "ui/xPushButton.h"

#include <QPointer>
#include <QTest>

namespace {

// The program's menu bar in edition 1 over a real file on 31 January 2024:
// Ann Smith (client 1) did Curl sets 1 and 2 today.
class WorkoutLogMenus : public AppFixture {
protected:
  WorkoutLogMenus() : mToday(QDateTime(QDate(2024, 1, 31), QTime(10, 0))) {}

  void SetUp() override {
    AppFixture::SetUp();
    VersionControl::SetEdition(1, 1);
    basMain::SetEditionFromTier();
    RunSql(mDb.Connection(), R"sql(
      DELETE FROM Exercise;
      INSERT INTO [User] (UserID, FirstName, LastName, Gender, BirthDate, Height, Weight, Master)
        VALUES (1, 'Ann', 'Smith', 1, '1980-02-01 00:00:00', 5.5, 150, 0);
      INSERT INTO Exercise (ExerciseID, ExerciseName, ExerciseType, TransferID) VALUES (12, 'Curl', 0, '');
      INSERT INTO UserExercise (UserID, ExerciseDate, ExerciseCode, ExerciseID, Sets, Reps, Weight, Goal)
        VALUES (1, '2024-01-31 00:00:00', 1, 12, 1, 8, 20, 25), (1, '2024-01-31 00:00:00', 1, 12, 2, 6, 22, 25);
    )sql");
  }

  QVariant StoredSets() { return mDb.CommittedValue("SELECT count(*) FROM UserExercise WHERE UserID = 1"); }

  Clock::FixedNow mToday;
  TempDatabase mDb;
  AppManagerScope mUnits;
};

TEST_F(WorkoutLogMenus, TheExerciseItemOpensTheWorkoutLogWhoseMenuItemsFollowItsEdits) {
  MainMenu4800 bar;
  Install(bar);
  baseWindow* profile = Features::NewfrmUserOf(1);
  ASSERT_NE(profile, nullptr);
  profile->Show();
  app().RefreshMenus();
  ASSERT_TRUE(Enabled(bar, "menuExercise"));
  Item(bar, "menuExercise")->Choose();
  QPointer<frmExercise> window = basMain::GetWindowOfClass<frmExercise>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "Exercise - Ann Smith");
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  // Today has entries: Delete Data is offered, Save is not. (The bar keeps
  // Revert To Last Saved enabled itself.)
  app().RefreshMenus();
  EXPECT_FALSE(Enabled(bar, "menuSave"));
  EXPECT_TRUE(Enabled(bar, "menuDeleteData"));

  window->grdWeights()->SetListIndex(1);
  QTest::mouseClick(window->cmdRemove(), Qt::LeftButton);
  app().RefreshMenus();
  EXPECT_TRUE(Enabled(bar, "menuSave"));
  EXPECT_TRUE(Enabled(bar, "menuRevertToLastSaved"));
  EXPECT_FALSE(Enabled(bar, "menuDeleteData"));
  Item(bar, "menuRevertToLastSaved")->Choose();
  EXPECT_EQ(window->grdWeights()->ListCount(), 2);
  EXPECT_FALSE(window->CanSave());

  // Closing from the menu with an edit: Yes saves it, then the window goes.
  window->grdWeights()->SetListIndex(1);
  QTest::mouseClick(window->cmdRemove(), Qt::LeftButton);
  Prompter().Answer(UserPrompt::Button::Default);
  app().RefreshMenus();
  ASSERT_TRUE(Enabled(bar, "menuCloseWindow"));
  Item(bar, "menuCloseWindow")->Choose();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull() || window->IsClosing());
  EXPECT_EQ(Prompter().mQuestions.size(), 1u);
  EXPECT_EQ(StoredSets(), QVariant(1));

  // The menus serve on; the item opens a fresh window on the saved day.
  app().RefreshMenus();
  ASSERT_TRUE(Enabled(bar, "menuExercise"));
  Item(bar, "menuExercise")->Choose();
  frmExercise* again = basMain::GetWindowOfClass<frmExercise>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->grdWeights()->ListCount(), 1);
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();
}

}  // namespace
