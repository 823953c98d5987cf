#include "framework/gui/DateControl.h"

#include "core/DateExt.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <functional>

namespace {

// The day an empty control holds; it shows as a blank.
QDate EmptyDay() { return QDate(1752, 9, 14); }

// Opens an empty control's calendar on the month of its start day rather than on the blank day.
class CalendarOpensOnStartDay : public QObject {
public:
  CalendarOpensOnStartDay(DateControl* control) : QObject(control), mControl(control) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !mControl->HasDate()) {
      const QDate start = mControl->StartDay();
      mControl->calendarWidget()->setCurrentPage(start.year(), start.month());
    }
    return QObject::eventFilter(watched, event);
  }

private:
  DateControl* mControl;
};

// Hands the control's key presses to a function first; true stops them.
class KeyPressFirst : public QObject {
public:
  KeyPressFirst(QObject* parent, std::function<bool(QKeyEvent*)> handle)
      : QObject(parent), mHandle(std::move(handle)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) return mHandle(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<bool(QKeyEvent*)> mHandle;
};

// Keys that edit a text: characters, deleting and moving within it.
bool IsTextKey(const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return !key->text().isEmpty() && key->text().at(0).isPrint();
  }
}

}  // namespace

DateControl::DateControl(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  // A four-digit year, so a birth year is never read into the wrong century.
  setDisplayFormat(DateExt::ShortDateFormatFullYear());
  setMinimumDate(EmptyDay());
  setSpecialValueText(QStringLiteral(" "));
  // The value changes once the user has finished typing, not at each digit.
  setKeyboardTracking(false);
  mSilent = true;
  setDate(EmptyDay());
  mSilent = false;
  calendarWidget()->installEventFilter(new CalendarOpensOnStartDay(this));
  // Shown blank, the date has no parts to step through and Qt's date field
  // would keep Tab for itself: Tab and Backtab leave it as any field.
  installEventFilter(new KeyPressFirst(this, [this](QKeyEvent* key) {
    if (!mEmpty || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    if (key->key() == Qt::Key_Tab) return QWidget::focusNextPrevChild(true);
    if (key->key() == Qt::Key_Backtab) return QWidget::focusNextPrevChild(false);
    // The blank has no parts to type over: a date typed into it is taken
    // as a whole once the entry is finished, and until then the text goes
    // into the field as typed.
    if (!TypingIntoBlank() || !IsTextKey(key)) return false;
    if (lineEdit()->text() == specialValueText()) {
      if (key->text().isEmpty() || !key->text().at(0).isLetterOrNumber()) return false;
      lineEdit()->selectAll();
    }
    QCoreApplication::sendEvent(lineEdit(), key);
    return true;
  }));
  connect(this, &QDateEdit::dateChanged, this, [this] { OnDateChanged(); });
}

QDate DateControl::StartDay() const { return QDate::currentDate().addYears(-mStartYearsBack); }

NullableDate DateControl::Value() const { return mEmpty ? NullableDate() : NullableDate(date()); }

void DateControl::SetValue(const NullableDate& value) {
  const bool empty = value.IsNil();
  const QDate day = empty ? EmptyDay() : value.Value().date();
  if (empty == mEmpty && day == date()) return;
  mSilent = true;
  mEmpty = empty;
  setDate(day);
  mSilent = false;
  emit ValueChanged();
}

bool DateControl::TypingIntoBlank() const { return mEmpty && date() == EmptyDay(); }

QValidator::State DateControl::validate(QString& input, int& pos) const {
  if (!TypingIntoBlank()) return QDateEdit::validate(input, pos);
  // Part of a date is no date yet, but it may stand while it is typed; a
  // day the month lacks is refused rather than moved to its last day.
  const QDate typed = locale().toDate(input.trimmed(), displayFormat());
  if (!typed.isValid()) return QValidator::Intermediate;
  input = locale().toString(typed, displayFormat());
  pos = int(input.size());
  return QDateEdit::validate(input, pos);
}

void DateControl::fixup(QString& input) const {
  // What was typed into the blank is taken as it is or not at all.
  if (!TypingIntoBlank()) QDateEdit::fixup(input);
}

void DateControl::OnDateChanged() {
  if (mSilent) return;
  mEmpty = date() == EmptyDay();
  emit ValueChanged();
}
