#pragma once

#include "framework/NullableDate.h"

#include <QObject>
#include <QString>
#include <exception>
#include <vector>

class Calendar;
class Listbox;
class PopupMenu;

// What a window that shows one dated entry of the current client at a time
// gives its date navigation. The navigator calls these in this order while
// it moves to a date, with its guard set throughout.
class iDateNavigatorHost {
public:
  virtual ~iDateNavigatorHost();
  // Whether the shown entry may be given up: the save question. False keeps
  // the date, the entry and its edits.
  virtual bool MayLeaveDate() = 0;
  // Shows the entry of the date, which is now the selected one. A failure
  // stops the move and is shown as message lines.
  virtual void ShowDateEntry(const NullableDate& date) = 0;
  // The popups and the calendar show the date; the list's row follows.
  virtual void BeforeListSync() {}
  // The move is done and the guard cleared: the changed flag and the toolbar.
  virtual void DateShown() = 0;
  // Shows the entry of the list's undated row `index` (from 0), so that an
  // entry stored without a date can be seen and deleted.
  virtual void ShowUndatedEntry(qint64 /*index*/) {}
};

// The date navigation of the body windows: the month and year popups, the
// month calendar and the list of dates that hold entries, and the move to
// a date in which every way of choosing one ends (ChangeDate). It keeps the
// selected date, the date before the latest move, and the guard that keeps
// the controls it sets itself from being taken for the user's choice.
//
// The rows of the list carry their dates: a row is found for a date, and a
// chosen row read back, by that date, never by its text. A move that is
// refused (the save question cancelled, a save that did not store) or that
// fails puts the control the user moved back to the date still shown.
class BodyDateNavigator : public QObject {
  Q_OBJECT
public:
  // Connects itself to the four controls' notifications.
  BodyDateNavigator(iDateNavigatorHost& host, PopupMenu* month, PopupMenu* year, Calendar* calendar, Listbox* list,
                    QObject* parent = nullptr);
  ~BodyDateNavigator() override;

  // Moves to the day (its time of day dropped). True when the date is now
  // shown; False when the guard was set, the move was refused, or it failed
  // (shown as two lines, the number and the message: "520" and "Bad Date"
  // for a day that does not exist).
  bool ChangeDate(const NullableDate& date);
  // A day of 0 keeps the selected date's day, lowered to the month's last
  // day where needed; so is a day past the end of the month.
  bool ChangeDate(qint64 year, qint64 month, qint64 day);

  // The list's rows become the dates, earliest first, each in the user's
  // short date form; the calendar marks their days. Nil dates give rows
  // "No date" at the top. The day shown, when listed, is selected.
  void SetDates(std::vector<NullableDate> dates);
  // Selects the row of the date's day, or no row; not taken for a choice.
  void SyncDateList(const NullableDate& date);

  NullableDate SelectedDate() const { return mdteSelectedDate; }
  // A save of a window that has no selected date yet takes one.
  void SetSelectedDate(const NullableDate& date) { mdteSelectedDate = date; }
  NullableDate PrevDate() const { return mdtePrevDate; }
  bool IsUpdatingControls() const { return mbolUpdatingControls; }
  // The date of a row of the list; Nil outside the rows.
  NullableDate RowDate(qint64 row) const;

  // The look of a list of dates: one column, no heading, single
  // selection, rows of 18, a vertical scroll bar, no grid and no dragging.
  static void SetUpDateList(Listbox* list);
  // Shows a failure as the two message lines of the program.
  static void ShowFailure(const std::exception& failure);
  // A write of a day that the database refused: the text, its "^0" the
  // day's short date, names what was not saved; the database's text follows.
  static void ShowRefusedWrite(const QString& text, const NullableDate& day, const std::exception& failure);

  // ---- the controls' notifications ----
  void cboMonth_Open();
  void cboYear_Open();
  void cboMonth_Change();
  void cboYear_Change();
  void calDate_DateChoosen();
  void grdDate_Change();

private:
  // The year and month the popups stand for; a popup without a selection
  // stands for the selected date's.
  qint64 ChosenYear() const;
  qint64 ChosenMonth() const;
  void ShowUndated(qint64 index);

  iDateNavigatorHost& mHost;
  PopupMenu* mcboMonth;
  PopupMenu* mcboYear;
  Calendar* mcalDate;
  Listbox* mgrdDate;
  NullableDate mdteSelectedDate;
  NullableDate mdtePrevDate;
  bool mbolUpdatingControls = false;
  qint64 mUndatedRows = 0;
};
