#include "MealsFixture.h"
#include "ui/CalendarClick.h"

#include <functional>

namespace {

using MealsDates = MealsFixture;

// A key pressed in a control, as the platform delivers it to the focused
// control of the active window.
void PressIn(frmMeals* window, QWidget* control, Qt::Key key) {
  control->setFocus();
  QTest::keyClick(window->windowHandle(), key);
}

// A year typed into the date control, the entry finished by leaving it.
void TypeYear(frmMeals* window, const QString& year) {
  DateControl* control = window->dtMealDate();
  control->setFocus();
  control->setSelectedSection(QDateTimeEdit::YearSection);
  QTest::keyClicks(control, year);
  window->grdDate()->setFocus();
}

void ClickDateRow(frmMeals* window, qint64 row) {
  Listbox* list = window->grdDate();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(int(row), 0)).center());
}

}  // namespace

TEST_F(MealsDates, ThePopupsKeepTheDayOrLowerItToTheMonthsLastDay) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  const struct {
    NullableDate mFrom;
    bool mMonthPopup;
    Qt::Key mKey;
    const char* mShown;
  } cases[] = {
      {Day(2024, 1, 31), true, Qt::Key_Down, "2024-02-29 | February 2024 | 2024-02-29 in 2/2024 | -"},
      {Day(2023, 1, 31), true, Qt::Key_Down, "2023-02-28 | February 2023 | 2023-02-28 in 2/2023 | -"},
      {Day(2024, 2, 29), false, Qt::Key_Down, "2025-02-28 | February 2025 | 2025-02-28 in 2/2025 | -"},
      {Day(2024, 4, 30), false, Qt::Key_Down, "2025-04-30 | April 2025 | 2025-04-30 in 4/2025 | -"},
      {Day(2024, 3, 31), true, Qt::Key_Up, "2024-02-29 | February 2024 | 2024-02-29 in 2/2024 | -"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(window->ChangeDate(c.mFrom));
    PressIn(window, c.mMonthPopup ? static_cast<QWidget*>(window->cboMonth()) : window->cboYear(), c.mKey);
    EXPECT_EQ(DateControls(window), QString::fromLatin1(c.mShown)) << c.mFrom.SQLDate().toStdString();
    EXPECT_EQ(window->SelectedDate(), window->dtMealDate()->Value());
  }
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

TEST_F(MealsDates, AMonthThatDoesNotExistIsABadDate) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  const QString before = DateControls(window);
  EXPECT_FALSE(window->ChangeDate(2024, 13, 1));
  EXPECT_EQ(Prompter().mMessages, QStringList{"520\r\nBad Date\r\n"});
  EXPECT_EQ(DateControls(window), before);
  EXPECT_EQ(window->SelectedDate(), Day(2024, 3, 15));
  EXPECT_FALSE(window->IsUpdatingControls());
  EXPECT_EQ(window->PrevDate(), Day(2024, 3, 15));
}

TEST_F(MealsDates, CancelAtTheSaveQuestionPutsEveryDateControlBackAndKeepsTheNote) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  const QString today = DateControls(window);
  TypeNote(window, " half portions");
  ASSERT_TRUE(window->IsFormChanged());

  const struct {
    const char* mRoute;
    std::function<void()> mChoose;
  } routes[] = {
      {"calendar", [&] { ClickDay(window->calDate(), QDate(2024, 3, 10)); }},
      {"date control", [&] { TypeYear(window, "2023"); }},
      {"month popup", [&] { PressIn(window, window->cboMonth(), Qt::Key_Down); }},
      {"year popup", [&] { PressIn(window, window->cboYear(), Qt::Key_Up); }},
      {"list of meal dates", [&] { ClickDateRow(window, 0); }},
  };
  size_t asked = 0;
  for (const auto& route : routes) {
    Prompter().AnswerCaption("Cancel");
    route.mChoose();
    ASSERT_EQ(Prompter().mQuestions.size(), ++asked) << route.mRoute;
    EXPECT_EQ(Prompter().mQuestions.back().mMessage, "Do you wish to save changes to the meal?");
    EXPECT_EQ(DateControls(window), today) << route.mRoute;
    EXPECT_EQ(window->SelectedDate(), Day(2024, 3, 15)) << route.mRoute;
    EXPECT_EQ(window->MealNotes()->Text(), "Eat slowly half portions") << route.mRoute;
    EXPECT_TRUE(window->IsFormChanged()) << route.mRoute;
  }

  // No leaves the day unsaved; Yes saves it with its note first.
  Prompter().AnswerCaption("No");
  ClickDay(window->calDate(), QDate(2024, 3, 10));
  EXPECT_EQ(DateControls(window), "2024-03-10 | March 2024 | 2024-03-10 in 3/2024 | " + Row(2024, 3, 10));
  EXPECT_FALSE(window->IsFormChanged());
  EXPECT_EQ(ColumnValues(mDb.Connection(), "SELECT Suggestion FROM MealSuggestion"), QVariantList{"Eat slowly"});
  TypeNote(window, "oats");
  Prompter().AnswerCaption("Yes");
  ClickDay(window->calDate(), QDate(2024, 3, 15));
  EXPECT_EQ(DateControls(window), today);
  EXPECT_FALSE(window->IsFormChanged());
  EXPECT_EQ(ColumnValues(mDb.Connection(), "SELECT Suggestion FROM MealSuggestion ORDER BY MealDate"),
            QVariantList({"oats", "Eat slowly"}));
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

TEST_F(MealsDates, TheListOfMealDatesHasADateOnceAndTheCalendarHighlightsIt) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  Listbox* list = window->grdDate();
  QStringList rows;
  for (qint64 row = 0; row < list->ListCount(); ++row) rows << list->Cell(row, 0);
  EXPECT_EQ(rows, QStringList({Row(2023, 12, 31), Row(2024, 3, 10), Row(2024, 3, 15)}));

  // The highlighted days of the month shown are the days with meals.
  Calendar* calendar = window->calDate();
  const auto highlighted = [&calendar] {
    QStringList days;
    for (qint64 cell = 0; cell < 42; ++cell) {
      if (calendar->CellTextColor(cell) == 2) days << calendar->CellDate(cell).toString(Qt::ISODate);
    }
    return days;
  };
  EXPECT_EQ(highlighted(), QStringList({"2024-03-10", "2024-03-15"}));

  // A row of the list shows its day everywhere; a day without meals selects no row.
  ClickDateRow(window, 0);
  EXPECT_EQ(DateControls(window), "2023-12-31 | December 2023 | 2023-12-31 in 12/2023 | " + Row(2023, 12, 31));
  EXPECT_EQ(highlighted(), QStringList{"2023-12-31"});
  ClickDay(calendar, QDate(2023, 12, 28));
  EXPECT_EQ(DateControls(window), "2023-12-28 | December 2023 | 2023-12-28 in 12/2023 | -");
  EXPECT_TRUE(Prompter().mQuestions.empty());

  // A client without meals: no rows and no highlights.
  window->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  MakeCurrent(2);
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->grdDate()->ListCount(), 0);
  calendar = window->calDate();
  EXPECT_TRUE(highlighted().isEmpty());
  EXPECT_EQ(DateControls(window), "2024-03-15 | March 2024 | 2024-03-15 in 3/2024 | -");
}

TEST_F(MealsDates, AYearTheYearPopupDoesNotListLeavesItWithoutASelection) {
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  TypeYear(window, "2150");
  EXPECT_EQ(DateControls(window), "2150-03-15 | March  | 2150-03-15 in 3/2150 | -");
  EXPECT_EQ(window->cboYear()->ListIndex(), -1);
  // The month popup then keeps the shown year.
  PressIn(window, window->cboMonth(), Qt::Key_Down);
  EXPECT_EQ(DateControls(window), "2150-04-15 | April  | 2150-04-15 in 4/2150 | -");
  // And a listed year selects its row again.
  TypeYear(window, "2030");
  EXPECT_EQ(DateControls(window), "2030-04-15 | April 2030 | 2030-04-15 in 4/2030 | -");
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
}

// A whole date typed over the meal date, in any form the locale's user
// types it, moves the planner to that day; a text that is no date is refused
// with a word and the planner stays on its day.
TEST_F(MealsDates, AWholeDateTypedOverTheMealDateMovesThePlannerThere) {
  LocaleScope locale{QLocale::c()};
  frmMeals* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  DateControl* control = window->dtMealDate();
  const struct {
    const char* typed;
    Qt::Key finish;
    NullableDate day;  // Nil: refused
  } cases[] = {
      {"10 Mar 2024", Qt::Key_Return, Day(2024, 3, 10)},
      {"2024-03-12", Qt::Key_Tab, Day(2024, 3, 12)},
      {"9/3/2024", Qt::Key_Return, Day(2024, 3, 9)},
      {"45/3/2024", Qt::Key_Return, NullableDate()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Prompter().mMessages.clear();
    const NullableDate before = window->SelectedDate();
    QTest::mouseClick(control->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
    QTest::keyClick(window->windowHandle(), c.finish);
    if (c.day.IsNil()) {
      ASSERT_EQ(Prompter().mMessages.size(), 1);
      EXPECT_TRUE(Prompter().mMessages[0].startsWith("\"45/3/2024\" is not a date."))
          << Prompter().mMessages[0].toStdString();
      EXPECT_EQ(window->SelectedDate(), before);
      EXPECT_EQ(control->text(), "45/3/2024") << "the text stays to be mended";
      control->SetValue(before);
    } else {
      EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join('|').toStdString();
      EXPECT_EQ(window->SelectedDate(), c.day);
      EXPECT_EQ(control->Value(), c.day);
    }
  }
}
