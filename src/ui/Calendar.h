#pragma once

#include "framework/NullableDate.h"
#include "framework/Picture.h"
#include "framework/gui/Canvas.h"

#include <QColor>
#include <QDate>
#include <QSet>
#include <array>
#include <memory>

// A month calendar: a month title, a row of weekday letters and six weeks,
// Monday first, in cells of a size fixed when the control opens. Pressing a
// day chooses it (DateChoosen); the shown month follows the chosen day, so a
// day of the previous or next month at the grid's edges moves the display
// there. Highlighted days (the days with entries) show their number in a
// colour of their own.
//
// The month is drawn once into a picture of the control's size; a paint
// only copies it, a selection change redraws two cells, and highlight
// changes rebuild the picture at the next paint. Each cell keeps its date
// itself, so what a press chooses never depends on a text read back.
class Calendar : public Canvas {
  Q_OBJECT
public:
  explicit Calendar(QWidget* parent = nullptr);
  ~Calendar() override;

  // Assigned when the control opens; a later change shows at the next
  // drawing of the month.
  QColor ColorLine;
  QColor ColorTextThisMonth;
  QColor ColorBackTitles;
  QColor ColorBackWE;
  QColor ColorTextToday;  // the numbers of highlighted days
  QColor ColorBackSelected;
  QColor ColorBack;
  bool BackTransparant = true;
  QColor ColorTextTitles;
  QColor ColorTextOtherMonth;
  bool BackWETransparant = false;
  bool BackTitlesTransparant = false;
  bool LinesTransparant = true;

  // The chosen day; Nil until the control opens.
  NullableDate ChoosenDate;

  void Event_Open() override;

  // Shows the month of the date and selects the day (raising DateChoosen
  // when asked); a Nil date redraws the month shown. Before the control
  // opens it only records the day to show first.
  void ShowDate(const NullableDate& date, bool raiseEvent);
  void AddHighlightDate(const NullableDate& date);
  void RemoveHighlightDate(const NullableDate& date);
  void RemoveAllHighlightDates();
  // Has the whole calendar rebuilt at the next paint, in the month of the
  // chosen day.
  void ForceRedraw();

  // The day with the time 00:00:00.
  static NullableDate GetDateKey(const NullableDate& date);
  static QString f_MonthName(qint64 month);

  // The state the drawing follows, for a look from outside.
  qint64 CellWidth() const { return UnitH; }
  qint64 CellHeight() const { return UnitV; }
  qint64 ShownYear() const { return YearToShow; }
  qint64 ShownMonth() const { return MonthToShow; }
  // Cell 0 to 41, row by row from the first week.
  QDate CellDate(qint64 cell) const;
  // 0 clear, 1 ColorBack, 2 ColorBackWE; 10 more while selected.
  qint64 CellBack(qint64 cell) const;
  // 0 this month, 1 another month, 2 highlighted.
  qint64 CellTextColor(qint64 cell) const;
  const Picture* OffscreenImage() const { return OffscreenPicture.get(); }

signals:
  void DateChoosen();
  void Open();

protected:
  bool Event_MouseDown(qint64 x, qint64 y) override;
  void Event_Paint(QPainter& painter) override;

private:
  void ShowMonth(qint64 year, qint64 month);
  bool sub_SelectDay(const NullableDate& date);
  void sub_ShowBackMonth(qint64 year, qint64 month);
  void sub_ShowBackTitles();
  void sub_TextInSquareCenter(Graphics& g, const QString& text, qint64 column, qint64 row);
  void sub_TextInSquareLeft(Graphics& g, const QString& text, qint64 row);
  void sub_TextInSquareRight(Graphics& g, const QString& text, qint64 row);
  // The baseline of a text centred vertically in a row.
  double Baseline(Graphics& g, const QString& text, qint64 row) const;
  void RedrawCell(qint64 cell, bool selected);
  void CheckOffscreen();
  void InvalidateUnlessPainting(bool erase);

  qint64 MonthToShow = 0;
  qint64 YearToShow = 0;
  qint64 UnitH = 0;
  qint64 UnitV = 0;
  std::array<qint64, 42> ArrayNumbers{};
  std::array<QDate, 42> ArrayDates{};
  std::array<qint64, 42> ArrayBack{};
  std::array<qint64, 42> ArrayTextColor{};
  QSet<QDate> HighlightDates;
  Graphics* Offscreen = nullptr;
  std::unique_ptr<Picture> OffscreenPicture;
  bool InPaint = false;
  bool mForceRedraw = false;
};
