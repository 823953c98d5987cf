#pragma once

#include "framework/NullableDate.h"

#include <QObject>
#include <functional>
#include <vector>

class Calendar;
class Listbox;
class PopupMenu;

// The date panel of the exercise windows: the month and year popups, the
// month calendar and the list of the dates that have entries. Every change
// of the shown date goes through ChangeDate, which first asks the window
// whether its day may be left (the save question), then loads the new day
// and brings the four controls into line. The window owns the controls and
// tells the panel what differs between windows through the hooks.
class ExerciseDatePanel : public QObject {
  Q_OBJECT
public:
  struct Hooks {
    // Whether the shown day may be left (baseUserDataWindow::IsFormChangeable).
    std::function<bool()> MayLeaveDay;
    // Run first in every change that is not turned away (the energy log ends
    // a cell edit); may be empty.
    std::function<void()> BeforeChange;
    // Loads the entries of SelectedDate() into the window.
    std::function<void()> LoadDay;
    // The dates that have entries, earliest first, each once.
    std::function<std::vector<NullableDate>()> Dates;
    // After a change was taken: the window clears its changed flag and
    // updates its toolbar.
    std::function<void()> DayChanged;
  };

  // reloadDatesOnChange: the workout log rebuilds the date list at every
  // change of date, the energy log only when it asks (LoadExerciseDates).
  ExerciseDatePanel(PopupMenu* month, PopupMenu* year, Calendar* calendar, Listbox* dates, bool reloadDatesOnChange,
                    Hooks hooks, QObject* owner);

  // Shows year-month-day (day 0 keeps the shown day; a day past the month's
  // end is lowered, never below 28). False when the day was not left or the
  // date cannot be built ("Bad Date", 520, shown) or loading failed (shown).
  bool ChangeDate(qint64 year, qint64 month, qint64 day);
  bool ChangeDate(const NullableDate& date);
  // Rebuilds the date list and the calendar's highlights; failures are shown.
  void LoadExerciseDates();
  // Selects the date's row, or no row.
  void SyncDateList(const NullableDate& date);

  NullableDate SelectedDate() const { return mdteSelectedDate; }
  NullableDate PrevDate() const { return mdtePrevDate; }
  // The shown date before the first ChangeDate (the energy log starts on today).
  void SetSelectedDate(const NullableDate& date) { mdteSelectedDate = date; }
  bool UpdatingControls() const { return mbolUpdatingControls; }

  // The handlers of the four controls, connected by the constructor.
  void cboMonth_Open();
  void cboYear_Open();
  void cboMonth_Change();
  void cboYear_Change();
  void calDate_DateChoosen();
  void grdDate_Change();

private:
  void SelectPopups(const NullableDate& date);

  PopupMenu* mcboMonth;
  PopupMenu* mcboYear;
  Calendar* mcalDate;
  Listbox* mgrdDate;
  bool mReloadDatesOnChange;
  Hooks mHooks;

  NullableDate mdteSelectedDate;
  NullableDate mdtePrevDate;
  bool mbolUpdatingControls = false;
};
