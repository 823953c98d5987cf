#pragma once

#include "framework/gui/TextField.h"

// A numeric entry field. It keeps every key typed, as typed: a filter that
// dropped the comma of "12,5" or the sign of "-3" would leave another
// number. On request it checks that its text is an acceptable number in a
// range and tells the user what is wrong. The text is its only state: every
// read parses it again.
class clsValidNumberField : public TextField {
  Q_OBJECT
public:
  explicit clsValidNumberField(QWidget* parent = nullptr);

  bool AllowBlank = true;
  // -2 below zero, -1 zero or below, 1 zero or above, 2 above zero; other: any.
  qint64 ValueSign = 0;
  QString ValueErrorMessage;
  double MinValue = 0;
  double MaxValue = 0;
  bool CheckRange = false;
  QString RangeErrorMessage;
  bool AllowInteger = true;
  // Whether a number with a fraction passes.
  bool AllowDouble = true;
  bool SelectAllOnFocus = false;

  // The entry check and, only when it passes, the range check.
  bool IsValid(bool showMessage);
  // On failure each check shows its message (when asked and when there is
  // one), puts the focus in the field, selects its text and returns False.
  bool IsValidEntry(bool showMessage);
  bool IsValidRange(bool showMessage);

  // The typed number, truncated toward zero; 0 when the text does not begin
  // with a number. The checks read the text the same way.
  qint64 GetInteger() const;
  double GetDouble() const;

signals:
  void GotFocus();
  void LostFocus();
  void TextChange();

protected:
  void Event_GotFocus() override;
  // Raises LostFocus before the line edit's own focus-out handling.
  void focusOutEvent(QFocusEvent* event) override;
  // The LostFocus event for the window; a subclass may take it over.
  virtual void OnLostFocus() { emit LostFocus(); }

private:
  void Event_TextChange();
};
