#include "fitness/gui/ExerciseDatePanel.h"

#include "core/DateExt.h"
#include "core/MessageStrings.h"
#include "core/RuntimeException.h"
#include "core/Universals.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PopupMenu.h"
#include "meals/MealDates.h"
#include "ui/Calendar.h"

namespace {

void ShowFailure(const std::exception& failure) {
  if (const auto* error = dynamic_cast<const RuntimeException*>(&failure)) {
    MessageStrings::MessageBoxLinesAL(error->ErrorNumber, error->Message);
  } else {
    MessageStrings::MessageBoxLinesAL(qint64(0), QString::fromLocal8Bit(failure.what()));
  }
}

// Sets a flag for a scope and puts back what it was.
class Raised {
public:
  explicit Raised(bool& flag) : mFlag(flag), mBefore(flag) { mFlag = true; }
  ~Raised() { mFlag = mBefore; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

private:
  bool& mFlag;
  bool mBefore;
};

}  // namespace

ExerciseDatePanel::ExerciseDatePanel(PopupMenu* month, PopupMenu* year, Calendar* calendar, Listbox* dates,
                                     bool reloadDatesOnChange, Hooks hooks, QObject* owner)
    : QObject(owner),
      mcboMonth(month),
      mcboYear(year),
      mcalDate(calendar),
      mgrdDate(dates),
      mReloadDatesOnChange(reloadDatesOnChange),
      mHooks(std::move(hooks)) {
  connect(mcboMonth, &PopupMenu::Open, this, [this] { cboMonth_Open(); });
  connect(mcboYear, &PopupMenu::Open, this, [this] { cboYear_Open(); });
  connect(mcboMonth, &QComboBox::currentIndexChanged, this, [this] { cboMonth_Change(); });
  connect(mcboYear, &QComboBox::currentIndexChanged, this, [this] { cboYear_Change(); });
  connect(mcalDate, &Calendar::DateChoosen, this, [this] { calDate_DateChoosen(); });
  connect(mgrdDate, &Listbox::Change, this, [this] { grdDate_Change(); });
}

bool ExerciseDatePanel::ChangeDate(const NullableDate& date) {
  return ChangeDate(date.Year(), date.Month(), date.Day());
}

bool ExerciseDatePanel::ChangeDate(qint64 year, qint64 month, qint64 day) {
  if (mbolUpdatingControls) return false;
  try {
    if (mHooks.BeforeChange) mHooks.BeforeChange();
    mdtePrevDate = mdteSelectedDate;
    mbolUpdatingControls = true;
    const NullableDate date = MealDates::BuildDate(year, month, day, mdteSelectedDate);
    if (date.IsNil()) {
      mbolUpdatingControls = false;
      Universals::ThrowError(520, QStringLiteral("Bad Date"));
    }
    if (!mHooks.MayLeaveDay()) {
      mbolUpdatingControls = false;
      return false;
    }
    mdtePrevDate = mdteSelectedDate;
    mdteSelectedDate = date;
    mHooks.LoadDay();
    if (mReloadDatesOnChange) LoadExerciseDates();
    SelectPopups(date);
    mcalDate->ShowDate(date, false);
    SyncDateList(date);
    mbolUpdatingControls = false;
    mHooks.DayChanged();
    return true;
  } catch (const std::exception& failure) {
    ShowFailure(failure);
  }
  mbolUpdatingControls = false;
  return false;
}

void ExerciseDatePanel::LoadExerciseDates() {
  try {
    mgrdDate->DeleteAllRows();
    mcalDate->RemoveAllHighlightDates();
    for (const NullableDate& date : mHooks.Dates()) {
      mgrdDate->AddRow({DateExt::ShortDateFullYear(date)});
      mcalDate->AddHighlightDate(date);
    }
    mcalDate->ForceRedraw();
  } catch (const std::exception& failure) {
    mbolUpdatingControls = false;
    ShowFailure(failure);
  }
}

void ExerciseDatePanel::SyncDateList(const NullableDate& date) {
  const QString text = DateExt::ShortDateFullYear(date);
  qint64 found = -1;
  for (qint64 row = 0; row < mgrdDate->ListCount() && found < 0; ++row) {
    if (mgrdDate->Cell(row, 0).startsWith(text, Qt::CaseInsensitive)) found = row;
  }
  Raised guard(mbolUpdatingControls);
  mgrdDate->SetListIndex(found);
}

void ExerciseDatePanel::SelectPopups(const NullableDate& date) {
  // A year the popup does not list leaves it without a selection.
  mcboYear->SetListIndex(MealDates::YearRow(date.Year()));
  mcboMonth->SetListIndex(date.Month() - 1);
}

void ExerciseDatePanel::cboMonth_Open() {
  for (const QString& month : MealDates::MonthNames()) mcboMonth->AddRow(month);
}

void ExerciseDatePanel::cboYear_Open() {
  for (const QString& year : MealDates::YearRows()) mcboYear->AddRow(year);
}

void ExerciseDatePanel::cboMonth_Change() {
  if (mbolUpdatingControls) return;
  // A popup without a selection stands for the shown date's year or month.
  const qint64 year =
      mcboYear->ListIndex() >= 0 ? mcboYear->ListIndex() + MealDates::kFirstYear : mdteSelectedDate.Year();
  const qint64 month = mcboMonth->ListIndex() >= 0 ? mcboMonth->ListIndex() + 1 : mdteSelectedDate.Month();
  if (ChangeDate(year, month, 0)) return;
  Raised guard(mbolUpdatingControls);
  mcboMonth->SetListIndex(mdtePrevDate.Month() - 1);
}

void ExerciseDatePanel::cboYear_Change() {
  if (mbolUpdatingControls) return;
  const qint64 year =
      mcboYear->ListIndex() >= 0 ? mcboYear->ListIndex() + MealDates::kFirstYear : mdteSelectedDate.Year();
  const qint64 month = mcboMonth->ListIndex() >= 0 ? mcboMonth->ListIndex() + 1 : mdteSelectedDate.Month();
  if (ChangeDate(year, month, 0)) return;
  Raised guard(mbolUpdatingControls);
  mcboYear->SetListIndex(MealDates::YearRow(mdtePrevDate.Year()));
}

void ExerciseDatePanel::calDate_DateChoosen() {
  if (!ChangeDate(mcalDate->ChoosenDate)) mcalDate->ShowDate(mdtePrevDate, false);
}

void ExerciseDatePanel::grdDate_Change() {
  if (mbolUpdatingControls || mgrdDate->ListIndex() < 0) return;
  const NullableDate date = DateExt::ToDate(mgrdDate->Cell(mgrdDate->ListIndex(), 0));
  if (!date.IsNil() && !ChangeDate(date)) SyncDateList(mdteSelectedDate);
}
