/*
 * Drives the contest window as a user would, with clicks, typed text and list selections, and
 * checks the controls, the messages, the stored rows and the report preview. Rows are saved first,
 * then OpenContestWindow opens the form and fills its list from them. Selecting a list entry loads
 * that contest into the controls, Save writes the controls back, and Preview checks the form
 * before it opens a report. Questions and messages go through the scripted Prompter, so no test
 * waits for a real answer.
 */
#include "ContestWindowFixture.h"
#include "contests/gui/frmContestName.h"
#include "core/Universals.h"
#include "support/ModalScript.h"
#include "support/RowDump.h"

namespace {

class ContestWindow : public ContestWindowFixture {
protected:
  // Three saved contests: by team (teams 1 and 3 named, gender 2, only the
  // measurement report, sorted by weight), by age (groups 1 and 3, women,
  // weight by percentage) and one with no names.
  void SaveThree() {
    // The codes can be read back from the tests below: report type 1 ticks the measurement report
    // and 2 the body-weight report, while sort option 1 selects percentage and 2 selects weight.
    // The rows must be in place before the window opens, since its list is read at that time.
    Exec(R"sql(
      INSERT INTO ContestSettings (ContestID, ContestName, Gender, HideName, ReportType, SortOption, Team1, Team2,
                                   Team3, Group1, Group2, Group3, FromAge1, ToAge1, FromAge2, ToAge2, FromAge3, ToAge3)
        VALUES (1, 'Teams', 2, 1, 1, 2, 'Red', '', 'Blue', 'Young', '', '', 18, 30, 0, 0, 0, 0),
               (2, 'Ages', 1, 0, 2, 1, '', '', '', 'Young', '', 'Senior', 18, 30, 31, 59, 60, 99),
               (3, 'Blank', 0, 0, 3, 2, '', '', '', '', '', '', 0, 0, 0, 0, 0, 0);
    )sql");
  }
};

TEST_F(ContestWindow, OpensByTeamWithTodayAndTheSavedContestsUnselected) {
  SaveThree();
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(OpenCount<frmContestUser>(), 0) << "the participants window gave way";
  EXPECT_EQ(window->Title(), "Contest Reports");
  EXPECT_EQ(window->cnContest->ListCount(), 3);
  EXPECT_EQ(window->cnContest->ListIndex(), -1);
  EXPECT_TRUE(window->opTeam->Value());
  EXPECT_TRUE(window->chkTeam1->isEnabled());
  EXPECT_FALSE(window->chkGroup1->isEnabled());
  EXPECT_FALSE(window->txtGroup1FromAge->isEnabled());
  EXPECT_FALSE(window->opSortByPercentage->isEnabled());
  EXPECT_TRUE(window->cmdSave->isEnabled());
  EXPECT_FALSE(window->cmdDelete->isEnabled());
  // Now carries a time of day, so it is trimmed before it is compared with the date field.
  EXPECT_EQ(window->dtpStart->Value(), Universals::TrimTime(NullableDate::Now()));
  EXPECT_EQ(window->dtpEnd->Value(), window->dtpStart->Value());
}

TEST_F(ContestWindow, TheOptionRulesRunForClicks) {
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);
  Type(window->txtTeamGroupName2, "Typed");
  // Ticking a row replaces whatever was typed with the default name, so "Typed" becomes "Team 2",
  // and unticking it clears the name.
  Click(window->chkTeam2);
  EXPECT_EQ(window->txtTeamGroupName2->Text(), "Team 2");
  Click(window->chkTeam2);
  EXPECT_EQ(window->txtTeamGroupName2->Text(), "");

  Click(window->chkTeam1);
  // Changing to age groups unticks, empties and disables the team rows, so a hidden team choice
  // cannot stay behind in the form.
  Click(window->opAge);
  EXPECT_FALSE(window->chkTeam1->Value());
  EXPECT_EQ(window->txtTeamGroupName1->Text(), "");
  EXPECT_FALSE(window->chkTeam1->isEnabled());
  Type(window->txtGroup2FromAge, "40");  // an unticked row keeps its ages
  Click(window->chkGroup1);
  EXPECT_EQ(window->txtGroupName1->Text(), "Age Group 1");
  Type(window->txtGroup1FromAge, "20");
  // Row 1 is ticked and loses its 20, while row 2 was never ticked and keeps its 40 even though
  // the field is now disabled.
  Click(window->opTeam);
  EXPECT_EQ(window->txtGroup1FromAge->Text(), "") << "a ticked row loses its ages";
  EXPECT_EQ(window->txtGroup2FromAge->Text(), "40");
  EXPECT_FALSE(window->txtGroup2FromAge->isEnabled());

  Click(window->chkRptBodyComp);
  Click(window->opSortByWeight);
  // This second click unticks the weight report. The sort options are disabled again, but the
  // chosen one stays selected.
  Click(window->chkRptBodyComp);
  EXPECT_FALSE(window->opSortByWeight->isEnabled());
  EXPECT_TRUE(window->opSortByWeight->Value());
}

TEST_F(ContestWindow, ASavedContestFillsTheFormAndIsStoredAsShown) {
  SaveThree();
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);

  // The list follows the identifiers here, not the names: index 1 is contest 2, whereas sorting by
  // name would put Ages first.
  window->cnContest->setCurrentIndex(1);  // Ages
  EXPECT_TRUE(window->opAge->Value());
  EXPECT_TRUE(window->chkFemale->Value());
  EXPECT_FALSE(window->chkMale->Value());
  EXPECT_TRUE(window->chkRptBodyComp->Value());
  EXPECT_TRUE(window->opSortByPercentage->isEnabled());
  EXPECT_TRUE(window->opSortByPercentage->Value());
  EXPECT_EQ(QStringList({window->txtGroupName1->Text(), window->txtGroup1FromAge->Text(),
                         window->txtGroup1ToAge->Text(), window->txtGroupName2->Text(), window->txtGroupName3->Text(),
                         window->txtGroup3FromAge->Text(), window->txtGroup3ToAge->Text()}),
            QStringList({"Young", "18", "30", "", "Senior", "60", "99"}));
  // Contest 2 stores the ages 31 to 59 for group 2 but no name. The name decides whether a row is
  // ticked, so the row stays off.
  EXPECT_FALSE(window->chkGroup2->Value());
  EXPECT_TRUE(window->cmdDelete->isEnabled());

  window->cnContest->setCurrentIndex(0);  // Teams: team names win over group names
  EXPECT_TRUE(window->opTeam->Value());
  EXPECT_TRUE(window->chkMale->Value() && window->chkFemale->Value()) << "gender 2 shows both";
  EXPECT_TRUE(window->chkHideName->Value());
  EXPECT_TRUE(window->chkRptBodyMeasure->Value());
  EXPECT_FALSE(window->chkRptBodyComp->Value());
  EXPECT_FALSE(window->opSortByPercentage->isEnabled()) << "report type 1 leaves the sort disabled";
  EXPECT_TRUE(window->chkTeam1->Value());
  EXPECT_FALSE(window->chkTeam2->Value());
  EXPECT_TRUE(window->chkTeam3->Value());
  EXPECT_EQ(window->txtTeamGroupName1->Text() + "|" + window->txtTeamGroupName2->Text() + "|" +
                window->txtTeamGroupName3->Text(),
            "Red||Blue");
  // Contest 1 also stores the group Young, yet a contest shown by team leaves the group rows
  // unticked and empty.
  EXPECT_FALSE(window->chkGroup1->Value());
  EXPECT_EQ(window->txtGroupName1->Text(), "");

  // Saved over itself: gender 3; the sort order left selected by the
  // contest shown before is not the body-weight ranking's, so it stays 2.
  Type(window->txtTeamGroupName3, "  Green  ");
  // The answer has to be set before the click, because the question is asked and answered while
  // the click is still being handled.
  Prompter().AnswerCaption("Save");
  QTest::mouseClick(window->cmdSave, Qt::LeftButton);
  ASSERT_EQ(Prompter().mQuestions.size(), 1u);
  EXPECT_EQ(Prompter().mQuestions[0].mMessage,
            "Would you like to Save the settings to the selected contest or create a New contest?");
  // Gender was 2 in the row and becomes 3 because both boxes are ticked. Team3 loses the blanks
  // typed around it, and the contest keeps its name.
  EXPECT_EQ(Stored("select Gender || '|' || ReportType || '|' || SortOption || '|' || HideName || '|' || Team3 "
                   "|| '|' || ContestName from ContestSettings where ContestID = 1"),
            "3|1|2|1|Green|Teams");
  EXPECT_EQ(window->cnContest->ListIndex(), 0) << "still selected after the list was rebuilt";

  // Selecting this contest straight after one shown by team also proves that loading clears the
  // earlier grouping instead of leaving it in place.
  window->cnContest->setCurrentIndex(2);  // Blank: no grouping at all
  EXPECT_FALSE(window->opTeam->Value() || window->opAge->Value());
  EXPECT_FALSE(window->chkTeam1->isEnabled() || window->chkGroup1->isEnabled());
  EXPECT_TRUE(window->opSortByWeight->Value());
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();
}

TEST_F(ContestWindow, OnlyTheFirstFailingCheckIsShownAndSaveRunsTheSameChecks) {
  SaveThree();
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);
  // The period starts out reversed, so the first step meets a failing check without changing
  // anything.
  window->dtpStart->SetValue(Day(2024, 3, 2));
  window->dtpEnd->SetValue(Day(2024, 3, 1));
  struct Step {
    std::function<void()> Change;
    QString Message;
  };
  // The order of the steps matters. Each one repairs only the failure reported just before it, so
  // a new message also proves that the earlier checks now pass: period, gender, team or age group,
  // ages present, age order, report type. Changing to age groups drops the demand for a team and
  // brings the one for a group. For the ages, 31 to 30 is refused, while 31 to 31.9 gets through
  // to the report type check.
  const std::vector<Step> steps = {
      {[] {}, "The end date must be later than or the same as the start date."},
      {[&] { window->dtpEnd->SetValue(Day(2024, 3, 2)); }, "Please select at least 1 gender."},
      {[&] { Click(window->chkMale); }, "You must choose at least 1 Team."},
      {[&] { Click(window->opAge); }, "You must choose at least 1 age group."},
      {[&] { Click(window->chkGroup2); }, "Group 2 From age and To age must be entered"},
      {[&] {
         Type(window->txtGroup2FromAge, "31");
         Type(window->txtGroup2ToAge, "30");
       },
       "Group 2 From age must be less than To age"},
      {[&] { Type(window->txtGroup2ToAge, "31.9"); }, "Please select at least 1 report type."},
  };
  for (const Step& step : steps) {
    step.Change();
    // Cleared after the change and before the click, so that the comparison sees only what Preview
    // reported.
    Prompter().mMessages.clear();
    QTest::mouseClick(window->cmdPreview, Qt::LeftButton);
    EXPECT_EQ(Prompter().mMessages, QStringList{step.Message});
  }
  EXPECT_EQ(OpenCount<frmReportPreview>(), 0);

  // Save checks the settings, not the period, before it asks anything.
  window->dtpEnd->SetValue(Day(2024, 1, 1));
  Prompter().mMessages.clear();
  QTest::mouseClick(window->cmdSave, Qt::LeftButton);
  EXPECT_EQ(Prompter().mMessages, QStringList{"Please select at least 1 report type."});
  EXPECT_TRUE(Prompter().mQuestions.empty());
  EXPECT_EQ(Stored("select count(*) from ContestSettings"), 3);

  // A contest without names shows no grouping, which both refuse.
  window->cnContest->setCurrentIndex(2);
  // The end date was moved before the start date for the Save check. It is made valid again so
  // that Preview gets past the period and stops at the missing grouping.
  window->dtpEnd->SetValue(Day(2024, 3, 2));
  Prompter().mMessages.clear();
  QTest::mouseClick(window->cmdPreview, Qt::LeftButton);
  EXPECT_EQ(Prompter().mMessages, QStringList{"Please select the report by Team or by Age Group"});
}

TEST_F(ContestWindow, TwoAgeRowsAndBothKindsGiveFourRankingsInOrderOnPagesOfTheirOwn) {
  frmContest* window = OpenContestWindow();
  ASSERT_NE(window, nullptr);
  // No team box is passed, since the age rows chosen next take the place of the teams.
  TeamsOfMarch(window, {});
  Click(window->opAge);
  Click(window->chkGroup1);
  Type(window->txtGroupName1, "Thirties");
  Type(window->txtGroup1FromAge, "30");
  Type(window->txtGroup1ToAge, "39");
  Click(window->chkGroup3);  // keeps its default name
  Type(window->txtGroup3FromAge, "0");
  Type(window->txtGroup3ToAge, "99");
  Click(window->chkRptBodyComp);
  Click(window->chkRptBodyMeasure);
  QTest::mouseClick(window->cmdPreview, Qt::LeftButton);
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();

  auto* preview = Open<frmReportPreview>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Title(), "Contest Report - Body Weight and Body Measurement");
  EXPECT_TRUE(preview->Report->Landscape);
  // Each ranking's kind and group, rankings parted by page breaks.
  QStringList order;
  // Reduces the report to its sequence of headings. The prefix "Contest Report - Body " is 22
  // characters long, so mid(22) leaves "Weight" or "Measurement". A token equal to the one before
  // it is dropped, so a heading repeated in succession counts once.
  for (const QString& line : RowDump::Lines(*preview->Report)) {
    QString token;
    if (line == "page break") token = "|";
    if (line == "Thirties" || line == "Age Group 3") token = line;
    if (line.startsWith("Contest Report - Body ")) token = line.mid(22);
    if (!token.isEmpty() && (order.isEmpty() || order.last() != token)) order << token;
  }
  // The kind of ranking is the outer order and the age row the inner one: two kinds times two
  // ticked rows give four rankings with three breaks between them and none after the last. Row 2
  // is not ticked and does not appear.
  EXPECT_EQ(order.join(" / "),
            "Weight / Thirties / | / Weight / Age Group 3 / | / Measurement / Thirties / | / "
            "Measurement / Age Group 3");
  EXPECT_EQ(mBuilder->StartDate(), Day(2024, 3, 1)) << "the builder keeps the period";
}

}  // namespace
