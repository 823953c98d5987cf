/*
 * Tests the window where each client's part in the contest is chosen. Selecting a client row shows
 * the stored choice in the two combo boxes, and changing a box writes to the User table at once,
 * without a save button. With no row selected, a change writes nothing. The window's report button
 * replaces it with the contest window.
 */
#include "ContestWindowFixture.h"
#include "framework/gui/Listbox.h"

namespace {

class ContestUsers : public ContestWindowFixture {
protected:
  static frmContestUser* OpenUsers() {
    basMain::OpenfrmContestUser();
    auto* window = Open<frmContestUser>();
    if (window != nullptr) window->activateWindow();
    return window;
  }
  // A click on a row of the client list.
  static void ClickRow(Listbox* list, int row) {
    // Column 1 holds the client's name. visualRect gives viewport coordinates, so the click must
    // go to the viewport and not to the list itself.
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  }
};

TEST_F(ContestUsers, ListsTheClientsAndStoresEachChoiceAtOnce) {
  frmContestUser* window = OpenUsers();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "Contest User Selection");
  QStringList names;
  for (int row = 0; row < window->grdUsers->ListCount(); ++row) names << window->grdUsers->Cell(row, 1);
  // Dunn has no first name, and the comma with its blank stays.
  EXPECT_EQ(names, QStringList({"Avery, Ann", "Baker, Bob", "Cole, Cy", "Dunn, ", "Eves, Ed"}));
  EXPECT_EQ(window->cboContest->ListCount(), 2);
  EXPECT_EQ(window->cboTeam->List(0), "By Age (No Team)");

  // Nothing selected: a choice stores nothing.
  window->cboContest->setCurrentIndex(1);
  EXPECT_EQ(Stored("select sum(Contest) from User"), 4);

  ClickRow(window->grdUsers, 2);  // Cole, team 2
  EXPECT_EQ(window->cboContest->Text(), "Yes");
  EXPECT_EQ(window->cboTeam->Text(), "Team 2");
  ClickRow(window->grdUsers, 4);  // Eves takes no part
  EXPECT_EQ(window->cboContest->Text(), "No");
  EXPECT_EQ(window->cboTeam->Text(), "By Age (No Team)");
  window->cboContest->setCurrentIndex(1);
  window->cboTeam->setCurrentIndex(3);
  EXPECT_EQ(Stored("select Contest || '|' || Team from User where UserID = 5"), "1|3");
  // Each pair is a Contest and a Team value, so 12 means taking part in team 2. Five pairs come
  // back although the list shows only four clients besides Eves, so one user row is not listed.
  EXPECT_EQ(Stored("select group_concat(Contest || Team) from User where UserID <> 5"), "11,11,12,10,00");

  // A write that fails is shown and the client keeps what was stored.
  Exec("CREATE TRIGGER NoTeams BEFORE UPDATE OF Team ON User BEGIN SELECT RAISE(ABORT, 'teams are locked'); END");
  // The trigger aborts this update, so team 3 from the earlier choice must still be stored.
  window->cboTeam->setCurrentIndex(1);
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(
      Prompter().mMessages[0].startsWith("The client's contest choice could not be saved due to an error.\r\n"));
  EXPECT_TRUE(Prompter().mMessages[0].contains("teams are locked"));
  EXPECT_EQ(Stored("select Team from User where UserID = 5"), 3);
}

TEST_F(ContestUsers, BuildContestReportOpensTheContestWindowInItsPlace) {
  frmContestUser* window = OpenUsers();
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(window->cmdBuildReport, Qt::LeftButton);
  // The old window may still be closing when the click returns, so the test waits, and it must not
  // use its pointer afterwards.
  EXPECT_TRUE(WaitFor([] { return OpenCount<frmContestUser>() == 0; }));
  auto* contest = Open<frmContest>();
  ASSERT_NE(contest, nullptr);
  EXPECT_TRUE(contest->isVisible());
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

}  // namespace
