#pragma once

#include "framework/NullableDate.h"

#include <QDateEdit>

// The framework's date picker: a calendar date without a time of day, typed
// into the field or chosen from a popup calendar. It starts without a date
// and shows nothing then; the user cannot empty it again. Its ValueChanged
// event is raised when the date changes: by code at once, by typing once the
// entry is finished (Return or leaving the field), by the calendar at once.
class DateControl : public QDateEdit {
  Q_OBJECT
public:
  explicit DateControl(QWidget* parent = nullptr);

  // The day at 00:00:00; Nil while the control holds no date.
  NullableDate Value() const;
  // Shows the day of the date; Nil empties the control.
  void SetValue(const NullableDate& date);
  bool HasDate() const { return !mEmpty; }
  // The day an empty control starts from, that many years before today
  // (today unless set): its calendar opens on that month.
  void SetStartYearsBack(int years) { mStartYearsBack = years; }
  QDate StartDay() const;

signals:
  void ValueChanged();

protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

private:
  void OnDateChanged();
  // Empty, and what is typed is not taken yet.
  bool TypingIntoBlank() const;

  bool mEmpty = true;
  bool mSilent = false;
  int mStartYearsBack = 0;
};
