/*
 * Follows a contest through saving, naming, deleting and failing database calls, starting from the
 * contest window. With no contest selected, Save goes straight to the name dialog; with one
 * selected, it first asks whether to overwrite it or create a new one. The dialog keeps asking
 * until it gets a free name or is cancelled, and the window then stores the row and selects it in
 * its list. The tests compare the messages, the table and the form after each path, because a
 * failure must leave the form usable.
 */
#include "ContestWindowFixture.h"
#include "contests/gui/frmContestName.h"
#include "support/ModalScript.h"

namespace {

class ContestSaving : public ContestWindowFixture {
protected:
  // A form that passes every check: by team, team 1, both genders, weight.
  static frmContest* ValidForm() {
    // The ASSERT macros work only in functions that return void, so a window that did not open is
    // handed back as null for the test to assert on.
    frmContest* window = OpenContestWindow();
    if (window == nullptr) return nullptr;
    TeamsOfMarch(window, {window->chkTeam1});
    Click(window->chkRptBodyComp);
    return window;
  }

  // Presses Save in the name dialog with that entry; the messages it gave.
  static QStringList SaveAs(frmContestName* dialog, const QString& entry) {
    // Emptied first, so the result holds the messages of this press alone. An empty result means
    // that the name was accepted.
    Prompter().mMessages.clear();
    Type(dialog->cnName, entry);
    QTest::mouseClick(dialog->cnSave, Qt::LeftButton);
    return Prompter().mMessages;
  }
};

TEST_F(ContestSaving, TheNameDialogRefusesEmptyAndTakenNamesAndTrimsTheOneItTakes) {
  Exec("INSERT INTO ContestSettings (ContestID, ContestName) VALUES (7, 'Spring')");
  frmContest* window = ValidForm();
  ASSERT_NE(window, nullptr);
  const QString taken = "A contest with that name already exists. Please enter a unique name.";
  // The click does not return while the dialog is open, so the second function works on the dialog
  // from inside that call. It has to end with an accepted name or a cancel, or the click would
  // never come back.
  const bool shown =
      WithModal<frmContestName>([&] { QTest::mouseClick(window->cmdSave, Qt::LeftButton); },
                                [&](frmContestName* dialog) {
                                  EXPECT_EQ(dialog->cnName->Text(), "");
                                  EXPECT_EQ(SaveAs(dialog, ""), QStringList{"You must enter a name."});
                                  EXPECT_EQ(SaveAs(dialog, "   "), QStringList{"You must enter a name."});
                                  EXPECT_EQ(SaveAs(dialog, "Spring"), QStringList{taken});
                                  // A name counts as taken regardless of letter case and outer
                                  // blanks, so " sPRING " collides with "Spring".
                                  EXPECT_EQ(SaveAs(dialog, " sPRING "), QStringList{taken});
                                  EXPECT_TRUE(dialog->isVisible());
                                  // Only the outer blanks are removed. The two blanks inside the
                                  // name are stored as typed.
                                  EXPECT_TRUE(SaveAs(dialog, "  Jo's  cup ").isEmpty());
                                });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(Prompter().mQuestions.empty()) << "no contest was selected: no question";
  // The highest identifier in the table was 7, so the new contest gets 8.
  EXPECT_EQ(Stored("select ContestName || '|' || Team1 from ContestSettings where ContestID = 8"), "Jo's  cup|Team 1");
  EXPECT_EQ(window->cnContest->Text(), "Jo's  cup");
  EXPECT_TRUE(window->cmdDelete->isEnabled());

  // New from the selected contest offers its name, which is taken; Cancel
  // stores nothing.
  Prompter().AnswerCaption("New");
  ASSERT_TRUE(WithModal<frmContestName>([&] { QTest::mouseClick(window->cmdSave, Qt::LeftButton); },
                                        [&](frmContestName* dialog) {
                                          EXPECT_EQ(dialog->cnName->Text(), "Jo's  cup");
                                          // The offered name is fully selected, so that typing
                                          // replaces it at once.
                                          EXPECT_EQ(dialog->cnName->selectedText(), "Jo's  cup");
                                          Prompter().mMessages.clear();
                                          // Return acts as Save and is refused, because the
                                          // offered name belongs to the contest it came from.
                                          // Escape then closes the dialog, and the table keeps its
                                          // two rows.
                                          QTest::keyClick(dialog->cnName, Qt::Key_Return);
                                          EXPECT_EQ(Prompter().mMessages, QStringList{taken});
                                          QTest::keyClick(dialog->cnName, Qt::Key_Escape);
                                        }));
  EXPECT_EQ(Stored("select count(*) from ContestSettings"), 2);
}

TEST_F(ContestSaving, ANewContestByAgeStoresTrimmedNamesAndNoSortOrderWithoutTheWeightRanking) {
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);
  Click(window->chkFemale);
  Click(window->chkRptBodyMeasure);
  Click(window->opAge);
  Click(window->chkGroup2);
  Type(window->txtGroupName2, "  Mid life ");
  Type(window->txtGroup2FromAge, "40");
  Type(window->txtGroup2ToAge, "59");
  ASSERT_TRUE(
      WithModal<frmContestName>([&] { QTest::mouseClick(window->cmdSave, Qt::LeftButton); },
                                [&](frmContestName* dialog) { EXPECT_TRUE(SaveAs(dialog, "Ages").isEmpty()); }));
  // Only women are ticked, which gives gender 1, and only the measurement report, which gives type
  // 1. The sort order is stored as 0 because it belongs to the weight ranking. Group1 stays empty,
  // and "  Mid life " is stored without its outer blanks.
  EXPECT_EQ(Stored("select Gender || '|' || ReportType || '|' || SortOption || '|' || Group1 || '|' || Group2 || '|' "
                   "|| FromAge2 || '|' || ToAge2 from ContestSettings"),
            "1|1|0||Mid life|40|59");
  EXPECT_TRUE(window->opAge->Value()) << "the stored contest is shown again";
  EXPECT_EQ(window->txtGroupName2->Text(), "Mid life");
}

TEST_F(ContestSaving, DeleteAsksFirstThenClearsTheFormAndTheSelection) {
  Exec(
      "INSERT INTO ContestSettings (ContestID, ContestName, Gender, ReportType, Team1) VALUES (1, 'A', 3, 2, 'Red'), "
      "(2, 'B', 0, 1, 'Blue')");
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);
  // A date other than the default shows later that clearing the form does not reset the period.
  window->dtpStart->SetValue(Day(2024, 2, 1));
  window->cnContest->setCurrentIndex(0);

  // Refusing comes first: both rows must survive a No before the same click is confirmed with Yes.
  Prompter().AnswerCaption("No");
  QTest::mouseClick(window->cmdDelete, Qt::LeftButton);
  EXPECT_EQ(Stored("select count(*) from ContestSettings"), 2);
  EXPECT_EQ(Prompter().mQuestions.back().mMessage, "Are you sure you want to delete the selected contest?");

  Prompter().AnswerCaption("Yes");
  QTest::mouseClick(window->cmdDelete, Qt::LeftButton);
  EXPECT_EQ(Stored("select group_concat(ContestName) from ContestSettings"), "B");
  EXPECT_EQ(window->cnContest->ListCount(), 1);
  EXPECT_EQ(window->cnContest->ListIndex(), -1);
  EXPECT_FALSE(window->cmdDelete->isEnabled());
  EXPECT_FALSE(window->chkTeam1->Value());
  EXPECT_EQ(window->txtTeamGroupName1->Text(), "");
  EXPECT_EQ(window->dtpStart->Value(), Day(2024, 2, 1)) << "the period stays";
}

TEST_F(ContestSaving, SavingOverAContestDeletedMeanwhileSaysSoAndKeepsTheForm) {
  Exec(
      "INSERT INTO ContestSettings (ContestID, ContestName, Gender, ReportType, SortOption, Team1) "
      "VALUES (1, 'A', 3, 2, 1, 'Red')");
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);
  window->cnContest->setCurrentIndex(0);
  // The row disappears behind the window's back, while its list still shows the contest as
  // selected. Saving over it then tries to update a row that is gone.
  Exec("DELETE FROM ContestSettings");
  Prompter().AnswerCaption("Save");
  QTest::mouseClick(window->cmdSave, Qt::LeftButton);
  // The message is built from a sentence, the error number and the error text, each ended by a
  // line break.
  EXPECT_EQ(Prompter().mMessages,
            QStringList{"The contest could not be saved due to an error.\r\n-2\r\nRecord not found.\r\n"});
  // The selection and the entries stay, so the user's input is not lost with the failed save.
  EXPECT_EQ(window->cnContest->ListIndex(), 0);
  EXPECT_EQ(window->txtTeamGroupName1->Text(), "Red");
  EXPECT_EQ(Stored("select count(*) from ContestSettings"), 0);
}

}  // namespace

namespace {

TEST_F(ContestSaving, AListThatCannotBeReadIsReportedAndTheWindowStillOpens) {
  // With the table renamed, reading the list fails. This has to happen before the window opens,
  // because the list is read during opening.
  Exec("ALTER TABLE ContestSettings RENAME TO OldContests");
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  // Only the start is compared, since the database's own error text follows it.
  EXPECT_TRUE(Prompter().mMessages[0].startsWith("The saved contests could not be loaded due to an error.\r\n"));
  EXPECT_EQ(window->cnContest->ListCount(), 0);
  EXPECT_TRUE(window->opTeam->Value());
}

}  // namespace
