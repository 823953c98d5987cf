#include "framework/Clock.h"
#include "framework/gui/Window.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompter.h"
#include "ui/Calendar.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

namespace {

const QDateTime kNow(QDate(2021, 8, 18), QTime(14, 30, 5));

// A window with the calendar laid out 200 x 170, opened on a fixed clock.
class CalendarTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = new Window;
    window->SetBounds(100, 100, 260, 220);
    cal = NewControl<Calendar>(window, "calDate", 10, 10, 200, 170);
    opened = std::make_unique<QSignalSpy>(cal, &Calendar::Open);
    chosen = std::make_unique<QSignalSpy>(cal, &Calendar::DateChoosen);
    window->Show();
  }
  void TearDown() override { delete window; }

  // The cell of a day in the grid shown; -1 when it is not there.
  qint64 CellOf(const QDate& day) const {
    for (qint64 i = 0; i < 42; ++i) {
      if (cal->CellDate(i) == day) return i;
    }
    return -1;
  }
  qint64 Selected() const {
    for (qint64 i = 0; i < 42; ++i) {
      if (cal->CellBack(i) >= 10) return i;
    }
    return -1;
  }
  QPoint CenterOf(qint64 cell) const {
    const qint64 w = cal->CellWidth(), h = cal->CellHeight();
    return QPoint(int((cell % 7) * w + w / 2), int((cell / 7 + 2) * h + h / 2));
  }
  // A pixel of the drawn calendar near the top left corner of a cell, away
  // from its number.
  QColor CornerOf(qint64 column, qint64 row) const {
    return cal->OffscreenImage()->Image().pixelColor(int((column - 1) * cal->CellWidth() + 2),
                                                     int((row - 1) * cal->CellHeight() + 2));
  }
  void Press(const QPoint& at) { QTest::mouseClick(cal, Qt::LeftButton, {}, at); }
  void Paint() { cal->grab(); }

  Clock::FixedNow clock{kNow};
  Window* window = nullptr;
  Calendar* cal = nullptr;
  std::unique_ptr<QSignalSpy> opened;
  std::unique_ptr<QSignalSpy> chosen;
};

}  // namespace

TEST_F(CalendarTest, OpensWithItsCellSizeOnTodayAtTheCurrentTime) {
  EXPECT_EQ(cal->CellWidth(), 28);
  EXPECT_EQ(cal->CellHeight(), 21);
  EXPECT_EQ(cal->size(), QSize(197, 169));
  EXPECT_EQ(opened->count(), 1);
  EXPECT_EQ(cal->ChoosenDate.ToDateTime(), kNow);
  EXPECT_EQ(cal->ShownYear(), 2021);
  EXPECT_EQ(cal->ShownMonth(), 8);
  EXPECT_EQ(cal->CellDate(Selected()), QDate(2021, 8, 18));
  EXPECT_EQ(chosen->count(), 0);
}

TEST_F(CalendarTest, GridStartsOnTheMondayOnOrBeforeTheFirst) {
  cal->ShowDate(QDate(2021, 2, 10), false);
  EXPECT_EQ(cal->CellDate(0), QDate(2021, 2, 1)) << "February 2021 begins on a Monday";
  EXPECT_EQ(cal->CellDate(41), QDate(2021, 3, 14));
  EXPECT_EQ(cal->CellTextColor(0), 0);
  EXPECT_EQ(cal->CellTextColor(28), 1) << "March 1 is another month";

  cal->ShowDate(QDate(2021, 8, 1), false);
  EXPECT_EQ(cal->CellDate(0), QDate(2021, 7, 26)) << "August 2021 begins on a Sunday";
  EXPECT_EQ(cal->CellDate(6), QDate(2021, 8, 1));
  EXPECT_EQ(Selected(), 6);
  EXPECT_EQ(chosen->count(), 0);
}

TEST_F(CalendarTest, PressingADayOfTheNextMonthChoosesItAndMovesThereAcrossTheYearEnd) {
  // Days are kept per cell, so a day-first locale cannot turn 3 January into 1 March.
  LocaleScope dayFirst(QLocale(QLocale::English, QLocale::UnitedKingdom));
  cal->ShowDate(QDate(2021, 12, 20), false);
  QDate seenInEvent;
  qint64 selectedInEvent = -1;
  QObject::connect(cal, &Calendar::DateChoosen, [&] {
    seenInEvent = cal->ChoosenDate.Value().date();
    selectedInEvent = Selected();
  });

  Press(CenterOf(CellOf(QDate(2022, 1, 3))));
  EXPECT_EQ(chosen->count(), 1);
  EXPECT_EQ(seenInEvent, QDate(2022, 1, 3));
  EXPECT_EQ(cal->ChoosenDate.ToDateTime(), QDateTime(QDate(2022, 1, 3), QTime(0, 0)));
  EXPECT_EQ(cal->ShownYear(), 2022);
  EXPECT_EQ(cal->ShownMonth(), 1);
  EXPECT_EQ(cal->CellDate(selectedInEvent), QDate(2022, 1, 3)) << "the grid already shows it selected";

  Press(CenterOf(CellOf(QDate(2021, 12, 31))));
  EXPECT_EQ(chosen->count(), 2);
  EXPECT_EQ(cal->ShownYear(), 2021);
  EXPECT_EQ(cal->ShownMonth(), 12);
  EXPECT_EQ(cal->CellDate(Selected()), QDate(2021, 12, 31));
}

TEST_F(CalendarTest, PressesOnTheTitlesOrTheBorderLineChangeNothing) {
  const NullableDate before = cal->ChoosenDate;
  const qint64 w = cal->CellWidth(), h = cal->CellHeight();
  const QPoint misses[] = {
      QPoint(30, 5),                   // month title
      QPoint(30, int(h + 5)),          // weekday letters
      QPoint(int(7 * w), int(4 * h)),  // right border line
      QPoint(30, int(8 * h)),          // bottom border line
  };
  for (const QPoint& at : misses) {
    Press(at);
    EXPECT_EQ(chosen->count(), 0) << at.x() << "," << at.y();
    EXPECT_EQ(cal->ChoosenDate, before);
    EXPECT_EQ(cal->ShownMonth(), 8);
  }
}

TEST_F(CalendarTest, ShowingADayMovesTheSelectionWithoutAnEvent) {
  const qint64 old = Selected();
  const qint64 oldBack = cal->CellBack(old) - 10;
  cal->ShowDate(QDate(2021, 8, 5), false);
  EXPECT_EQ(cal->CellBack(old), oldBack);
  EXPECT_EQ(cal->CellDate(Selected()), QDate(2021, 8, 5));
  EXPECT_EQ(chosen->count(), 0);

  cal->ShowDate(NullableDate(), false);
  EXPECT_EQ(cal->CellDate(Selected()), QDate(2021, 8, 5)) << "a Nil date redraws and keeps the day";
  cal->ShowDate(QDate(2021, 8, 6), true);
  EXPECT_EQ(chosen->count(), 1);
}

TEST_F(CalendarTest, HighlightedDaysAreMarkedAtTheNextPaintInAnyMonthShown) {
  Paint();
  const Picture* picture = cal->OffscreenImage();
  cal->RemoveHighlightDate(QDateTime(QDate(2021, 8, 9), QTime(8, 0)));  // not highlighted
  Paint();
  EXPECT_EQ(cal->OffscreenImage(), picture) << "nothing to rebuild";

  cal->AddHighlightDate(QDateTime(QDate(2021, 8, 9), QTime(8, 0)));
  cal->AddHighlightDate(QDate(2021, 8, 9));
  cal->AddHighlightDate(QDate(2021, 9, 2));  // shown as a day of the next month
  EXPECT_EQ(cal->CellTextColor(CellOf(QDate(2021, 8, 9))), 0) << "marked at the next paint";
  Paint();
  EXPECT_NE(cal->OffscreenImage(), picture);
  EXPECT_EQ(cal->CellTextColor(CellOf(QDate(2021, 8, 9))), 2);
  EXPECT_EQ(cal->CellTextColor(CellOf(QDate(2021, 9, 2))), 2);

  cal->RemoveHighlightDate(QDate(2021, 8, 9));
  Paint();
  EXPECT_EQ(cal->CellTextColor(CellOf(QDate(2021, 8, 9))), 0) << "adding a day twice keeps one entry";
  cal->RemoveAllHighlightDates();
  Paint();
  EXPECT_EQ(cal->CellTextColor(CellOf(QDate(2021, 9, 2))), 1);
}

TEST_F(CalendarTest, DrawsTheOpeningColoursAndKeepsAHighlightOnTheSelection) {
  Paint();
  EXPECT_EQ(CornerOf(1, 1).alpha(), 0) << "month title row is clear";
  EXPECT_EQ(CornerOf(3, 2), QColor(201, 201, 201)) << "weekday letters";
  EXPECT_EQ(CornerOf(1, 4).alpha(), 0) << "week cells are clear";
  EXPECT_EQ(CornerOf(6, 4), QColor(239, 239, 214)) << "Saturday";
  EXPECT_EQ(CornerOf(7, 8), QColor(239, 239, 214)) << "Sunday, last week";
  EXPECT_EQ(cal->OffscreenImage()->Image().pixelColor(int(cal->CellWidth()), int(4 * cal->CellHeight() + 5)).alpha(), 0)
      << "no grid lines";

  // Sunday 15 August: selected, highlighted, then left.
  cal->AddHighlightDate(QDate(2021, 8, 15));
  cal->ShowDate(QDate(2021, 8, 15), false);
  Paint();
  const qint64 sunday = CellOf(QDate(2021, 8, 15));
  EXPECT_EQ(CornerOf(7, sunday / 7 + 3), QColor(205, 201, 201));
  EXPECT_EQ(cal->CellTextColor(sunday), 2);
  cal->ShowDate(QDate(2021, 8, 16), false);
  EXPECT_EQ(CornerOf(7, sunday / 7 + 3), QColor(239, 239, 214)) << "its weekend background comes back";
  EXPECT_EQ(CornerOf(1, sunday / 7 + 4), QColor(205, 201, 201));
}

TEST_F(CalendarTest, GridLinesWhenAskedCrossTheTitleRowOnlyAtTheBorders) {
  cal->LinesTransparant = false;
  cal->ForceRedraw();
  Paint();
  const QImage& image = cal->OffscreenImage()->Image();
  const int w = int(cal->CellWidth()), h = int(cal->CellHeight());
  const QColor line(100, 100, 100);
  EXPECT_EQ(image.pixelColor(0, h / 2), line);
  EXPECT_EQ(image.pixelColor(7 * w, h / 2), line);
  EXPECT_NE(image.pixelColor(w, h / 2), line) << "no inner lines in the month title row";
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(image.pixelColor(i * w, 3 * h + h / 2), line) << "inner line " << i;
  for (int i = 0; i <= 8; ++i)
    EXPECT_EQ(image.pixelColor(w / 2 + 3, std::min(i * h, image.height() - 1)), line) << "row line " << i;
}

TEST_F(CalendarTest, ARebuildReturnsToTheChosenMonthAtTheNewSize) {
  cal->ChoosenDate = QDate(2022, 3, 9);
  cal->ForceRedraw();
  Paint();
  EXPECT_EQ(cal->ShownYear(), 2022);
  EXPECT_EQ(cal->ShownMonth(), 3);
  EXPECT_EQ(cal->CellDate(Selected()), QDate(2022, 3, 9));

  cal->resize(260, 200);
  Paint();
  EXPECT_EQ(cal->OffscreenImage()->Width(), 260);
  EXPECT_EQ(cal->CellWidth(), 28) << "the cell size stays as opened";
}

TEST(CalendarNames, MonthNames) {
  EXPECT_EQ(Calendar::f_MonthName(1), "January");
  EXPECT_EQ(Calendar::f_MonthName(12), "December");
  EXPECT_EQ(Calendar::f_MonthName(0), "");
  EXPECT_EQ(Calendar::f_MonthName(13), "");
}
