// The Profile step's edition-2 confirmation and the whole-form check before a
// save: the duplicate client and the order of the checks.
#include "WizardFixture.h"

namespace {

using DietWizardProfile = WizardFixture;

const QString kConfirmTitle = QStringLiteral("Confirm Correct Data");
const QString kSure = QStringLiteral("Are you sure you would like to continue?");

}  // namespace

TEST_F(DietWizardProfile, EditionTwoAsksANewClientToConfirmUntilYesIsTypedAndConfirmed) {
  Edition(2);
  frmDietWizard* w = Open(true);
  FillProfile(w);

  // Cancel refuses the step, and the question comes again.
  Prompter().CancelInput();
  QTest::mouseClick(w->cmdNext(), Qt::LeftButton);
  EXPECT_EQ(Step(w), 0);
  ASSERT_EQ(Prompter().mInputRequests.size(), 1u);
  EXPECT_EQ(Prompter().mInputRequests[0].mTitle, kConfirmTitle);
  EXPECT_TRUE(Prompter().mInputRequests[0].mMessage.startsWith(
      "IMPORTANT !! Please confirm your birth date, gender and height have been entered correctly before "
      "proceeding.  Once confirmed, this data will not be able to be changed.  To confirm, type YES"));
  // So does NO, also when the user clicks a tab.
  Prompter().AnswerInput("NO");
  ClickTab(w, 4);
  EXPECT_EQ(Step(w), 0);
  EXPECT_EQ(Prompter().mInputRequests.size(), 2u);
  // YES in any letter case, then No: refused once; the answer is kept.
  Prompter().AnswerInput("yes");
  Prompter().AnswerCaption("No");
  QTest::mouseClick(w->cmdNext(), Qt::LeftButton);
  EXPECT_EQ(Step(w), 0);
  ASSERT_EQ(Prompter().mQuestions.size(), 1u);
  EXPECT_EQ(Prompter().mQuestions[0].mMessage, kSure);
  EXPECT_TRUE(Prompter().mQuestions[0].mTitle.isEmpty());
  // The next attempt passes without a question, and so does every later one.
  QTest::mouseClick(w->cmdNext(), Qt::LeftButton);
  EXPECT_EQ(Step(w), 1);
  QTest::mouseClick(w->cmdBack(), Qt::LeftButton);
  ASSERT_EQ(Step(w), 0);
  QTest::mouseClick(w->cmdNext(), Qt::LeftButton);
  EXPECT_EQ(Step(w), 1);
  EXPECT_EQ(Prompter().mInputRequests.size(), 3u);
  EXPECT_EQ(Prompter().mQuestions.size(), 1u);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(DietWizardProfile, YesConfirmedPassesAtOnceAndIsNotAskedAgain) {
  Edition(2);
  frmDietWizard* w = Open(true);
  FillProfile(w);
  Prompter().AnswerInput("YES");
  Prompter().AnswerCaption("Yes");
  // Next checks the step twice (before and while changing); the answer
  // remembered, the question comes once.
  QTest::mouseClick(w->cmdNext(), Qt::LeftButton);
  EXPECT_EQ(Step(w), 1);
  EXPECT_EQ(Prompter().mInputRequests.size(), 1u);
  EXPECT_EQ(Prompter().mQuestions.size(), 1u);
}

TEST_F(DietWizardProfile, TheConfirmationIsAskedOnlyOfANewClientInEditionTwo) {
  for (const qint64 tier : {1, 2, 3}) {
    Edition(tier);
    for (const bool isNew : {true, false}) {
      if (tier == 2 && isNew) continue;
      frmDietWizard* w = Open(isNew);
      FillProfile(w);
      QTest::mouseClick(w->cmdNext(), Qt::LeftButton);
      EXPECT_EQ(Step(w), 1) << tier << isNew;
      EXPECT_TRUE(Prompter().mInputRequests.empty()) << tier << isNew;
      delete w;
    }
  }
}

TEST_F(DietWizardProfile, ANewClientWithAStoredClientsNameAndBirthDateIsRefusedAtFinished) {
  frmDietWizard* w = Open(true);
  FillProfile(w);
  AnswerChoices(w);
  Type(w->txtFirstName(), "Ann");
  Type(w->txtLastName(), "O'Brien");
  w->dtpBirthDate()->SetValue(NullableDate::FromParts(1980, 5, 1));
  QTest::mouseClick(w->cmdFinish(), Qt::LeftButton);
  EXPECT_EQ(Messages(), QStringList{"A user with the same name and birth date already exists in the database."});
  EXPECT_EQ(Step(w), 0);
  EXPECT_EQ(w->focusWidget(), w->txtLastName());
  EXPECT_TRUE(w->IsFormChanged());
  delete w;

  // Ann herself, reworked, is no duplicate: the form passes and is saved.
  Prompter().mMessages.clear();
  w = Open(false);
  FillProfile(w);
  AnswerChoices(w);
  Type(w->txtFirstName(), "Ann");
  Type(w->txtLastName(), "O'Brien");
  w->dtpBirthDate()->SetValue(NullableDate::FromParts(1980, 5, 1));
  QTest::mouseClick(w->cmdFinish(), Qt::LeftButton);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(Step(w), 7);
  EXPECT_FALSE(w->IsFormChanged());
  EXPECT_EQ(CommittedRows("User", 1), 1);
}

TEST_F(DietWizardProfile, TheWholeFormSendsTheUserToTheFirstUnansweredStepInItsOrder) {
  const struct {
    const char* mLabel;
    std::function<void(frmDietWizard*)> mAnswer;
    qint64 mStep;
    const char* mMessage;
    std::function<QWidget*(frmDietWizard*)> mFocus;
  } cases[] = {
      {"nothing answered", [](frmDietWizard*) {}, 2, "Please specify a lifestyle.",
       [](frmDietWizard* w) { return w->optProfession(0); }},
      {"lifestyle only", [](frmDietWizard* w) { w->optProfession(0)->click(); }, 3, "Please specify a goal.",
       [](frmDietWizard* w) { return w->optGoals(0); }},
      {"no protein",
       [](frmDietWizard* w) {
         w->optProfession(0)->click();
         w->optGoals(0)->click();
       },
       4, "Please specify a protein requirement.", [](frmDietWizard* w) { return w->optProtein(0); }},
      {"no body type, checked last",
       [](frmDietWizard* w) {
         w->optProfession(0)->click();
         w->optGoals(0)->click();
         w->optProtein(2)->click();
       },
       5, "Please specify a body type.", [](frmDietWizard* w) { return w->optBodyType(0); }},
  };
  for (const auto& c : cases) {
    Prompter().mMessages.clear();
    frmDietWizard* w = Open(true);
    FillProfile(w);
    c.mAnswer(w);
    QTest::mouseClick(w->cmdFinish(), Qt::LeftButton);
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.mMessage)}) << c.mLabel;
    EXPECT_EQ(Step(w), c.mStep) << c.mLabel;
    EXPECT_EQ(w->focusWidget(), c.mFocus(w)) << c.mLabel;
    // Moving on from there runs no step check: the step last accepted is
    // still Finished.
    QTest::mouseClick(w->cmdBack(), Qt::LeftButton);
    EXPECT_EQ(Step(w), c.mStep - 1) << c.mLabel;
    EXPECT_EQ(Messages().size(), 1) << c.mLabel;
    delete w;
  }
}
