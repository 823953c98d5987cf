#pragma once

#include "framework/NullableDate.h"

#include <QDateEdit>

// The framework's date picker: a calendar date without a time of day, typed
// into the field or chosen from a popup calendar. It starts without a date
// and shows nothing then; the user cannot empty it again. Its ValueChanged
// event is raised when the date changes: by code at once, by typing once the
// entry is finished (Return, Tab or leaving the field), by the calendar at
// once.
//
// What is typed is read whole when the entry ends, in any form
// DateExt::ReadTypedDate takes: a key typed into the field starts a new
// entry over the whole date, unless one part of the date is selected, which
// Qt's date editing changes as that part until the entry ends. A text that is no date is refused
// with a message naming the forms, and stays in the field to be mended. Tab
// and Backtab always go on to the next or previous field.
class DateControl : public QDateEdit {
  Q_OBJECT
public:
  explicit DateControl(QWidget* parent = nullptr);

  // The day at 00:00:00; Nil while the control holds no date. While an entry
  // is under way, the day it reads as, when it reads as one.
  NullableDate Value() const;
  // Shows the day of the date; Nil empties the control. An entry under way
  // is dropped.
  void SetValue(const NullableDate& date);
  bool HasDate() const { return !Value().IsNil(); }
  // The day an empty control starts from, that many years before today
  // (today unless set): its calendar opens on that month.
  void SetStartYearsBack(int years) { mStartYearsBack = years; }
  QDate StartDay() const;
  // Whether the user is typing an entry not read yet.
  bool IsTyping() const { return mTyping; }

signals:
  void ValueChanged();

protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void OnDateChanged();
  // Keys before Qt's date editing sees them; true when taken.
  bool KeyPressed(QKeyEvent* key);
  // Reads the entry under way: True when it is taken (or there was none),
  // False when it was refused, said so and left in the field.
  bool FinishTyping();
  // Shows the held date again, dropping an entry.
  void ShowHeldDate();
  QDate TypedDay() const;

  bool mEmpty = true;
  bool mSilent = false;
  bool mTyping = false;
  bool mRefusing = false;
  // Qt's date editing is changing one part of the date.
  bool mEditingPart = false;
  // The day last reported by ValueChanged.
  QDate mReported;
  int mStartYearsBack = 0;
};
