#include "MealsFixture.h"

#include "app/gui/Features.h"
#include "data/clsMealItems.h"

namespace {

// The copy-meals dialog as a script that copies as the real one does: into
// the current client from the given date (copy from, from client 2), or
// the given day of client 1 to client 1's 20 March (copy to, after which
// the planner is refreshed).
class CopyingDialogs : public ScriptedMealDialogs {
public:
  bool CopyMeals(clsDatabase& db, const clsUser& client, const clsMealItems& items, const NullableDate& date,
                 basMain::MealCopyTypeEnum mode) override {
    const bool from = mode == basMain::MealCopyTypeEnum::CopyFrom;
    mCopies << QStringLiteral("%1 %2").arg(from ? "from" : "to", date.SQLDate());
    if (!mCopyCancel) {
      if (from) {
        clsMealItems(db).CopyFrom(2, 1, date);
      } else {
        clsMealItems(db).CopyTo(1, 1, date, NullableDate(QDate(2024, 3, 20)));
        basMain::RefreshfrmMeals();
      }
    }
    return ScriptedMealDialogs::CopyMeals(db, client, items, date, mode);
  }
  QStringList mCopies;
};

}  // namespace

class MealsCopies : public MealsFixture {
protected:
  void SetUp() override {
    MealsFixture::SetUp();
    mCopying = std::make_shared<CopyingDialogs>();
    MealPlanningDialogs::Install(mCopying);
    // Bob's two days, to be copied into Ann's first free days from 15 March.
    Exec(R"sql(
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings)
        VALUES (2, '2024-01-01 00:00:00', 0, 102, 40, 'cup', 1), (2, '2024-01-02 00:00:00', 4, 101, 173, 'medium', 1);
    )sql");
  }

  static QStringList DateRows(frmMeals* window) {
    QStringList rows;
    for (qint64 row = 0; row < window->grdDate()->ListCount(); ++row) rows << window->grdDate()->Cell(row, 0);
    return rows;
  }
  static QStringList Highlighted(frmMeals* window) {
    QStringList days;
    for (qint64 cell = 0; cell < 42; ++cell) {
      if (window->calDate()->CellTextColor(cell) == 2) days << window->calDate()->CellDate(cell).toString(Qt::ISODate);
    }
    return days;
  }

  std::shared_ptr<CopyingDialogs> mCopying;
};

TEST_F(MealsCopies, CopyFromListsAndHighlightsTheCopiedDaysAndCancelReloadsNothing) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  const QStringList before = {Row(2023, 12, 31), Row(2024, 3, 10), Row(2024, 3, 15)};

  // Cancelled: a day stored meanwhile is not picked up.
  Exec(
      "INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings) "
      "VALUES (1, '2024-03-25 00:00:00', 0, 100, 182, 'medium', 1)");
  clsMealItems* held = window->MealItems();
  QTest::mouseClick(window->cmdCopyFrom(), Qt::LeftButton);
  EXPECT_EQ(mCopying->mCopies, QStringList{"from 2024-03-15"});
  EXPECT_EQ(DateRows(window), before);
  EXPECT_EQ(window->MealItems(), held);
  Exec("DELETE FROM MealItem WHERE MealDate = '2024-03-25 00:00:00'");

  mCopying->mCopyCancel = false;
  QTest::mouseClick(window->cmdCopyFrom(), Qt::LeftButton);
  EXPECT_EQ(DateRows(window), before + QStringList({Row(2024, 3, 16), Row(2024, 3, 17)}));
  // The calendar draws its highlights when it paints.
  EXPECT_TRUE(WaitFor([&] { return Highlighted(window).size() == 4; }));
  EXPECT_EQ(Highlighted(window), QStringList({"2024-03-10", "2024-03-15", "2024-03-16", "2024-03-17"}));
  EXPECT_EQ(DateControls(window), "2024-03-15 | March 2024 | 2024-03-15 in 3/2024 | " + Row(2024, 3, 15));
  EXPECT_FALSE(window->IsFormChanged());
  EXPECT_TRUE(window->cmdCopyFrom()->isEnabled());
  EXPECT_EQ(GridRows(window).size(), 1);
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

TEST_F(MealsCopies, CopyFromKeepsEditsTheSaveQuestionKept) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  mCopying->mCopyCancel = false;
  TypeNote(window, "!");
  // The diet wizard's way in, while the day holds an edit.
  Prompter().AnswerCaption("Cancel");
  basMain::CopyFromfrmMeals();
  EXPECT_EQ(mCopying->mCopies, QStringList{"from 2024-03-15"});
  EXPECT_EQ(window->MealNotes()->Text(), "Eat slowly!");
  EXPECT_TRUE(window->IsFormChanged());
  // The copied days are listed all the same.
  EXPECT_EQ(DateRows(window).size(), 5);
}

TEST_F(MealsCopies, CopyToAnotherDayOfTheClientRefreshesThePlannerAndKeepsUnsavedEditsMarked) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  mCopying->mCopyCancel = false;
  QTest::mouseClick(window->cmdCopyTo(), Qt::LeftButton);
  EXPECT_EQ(mCopying->mCopies, QStringList{"to 2024-03-15"});
  EXPECT_TRUE(DateRows(window).contains(Row(2024, 3, 20)));
  EXPECT_FALSE(window->IsFormChanged());

  // Edits held while copying (a copy started otherwise than by the button,
  // which waits for a save) stay marked as unsaved.
  mCopying->mCopyCancel = true;
  TypeNote(window, "!");
  window->CopyTo();
  EXPECT_TRUE(window->IsFormChanged());
  EXPECT_EQ(window->MealNotes()->Text(), "Eat slowly!");
}

TEST_F(MealsCopies, TheOpeningRunsCopyFromWhenAsked) {
  MakeCurrent(1);
  auto* window = qobject_cast<frmMeals*>(Features::NewfrmMeals());
  ASSERT_NE(window, nullptr);
  window->CopyFromMode(true);
  mCopying->mCopyCancel = false;
  window->Show();
  EXPECT_FALSE(window->CopyFromMode());
  EXPECT_EQ(mCopying->mCopies, QStringList{"from 2024-03-15"});
  EXPECT_EQ(DateRows(window).size(), 5);
  EXPECT_FALSE(window->IsFormChanged());
}
