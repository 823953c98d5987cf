#pragma once

#include "framework/gui/TextField.h"

#include <optional>

// A single-line text field that can be told to refuse the keyboard focus
// (a read-only field is then neither clicked nor tabbed into: the focus goes
// on to the window's default focus control), and that writes numbers for
// display in one fixed form.
class TextField_NoFocus : public TextField {
  Q_OBJECT
public:
  explicit TextField_NoFocus(QWidget* parent = nullptr);

  bool AllowFocus() const { return mAllowFocus; }
  // Refusing the focus while the field holds it gives the focus away at once.
  void SetAllowFocus(bool allow);

  // Gives the focus to the default focus control of the field's window, when
  // the window names one other than this field; otherwise does nothing.
  void DenyFocus();

  // At least one integer digit, at most two decimals, rounded, in the user's
  // form, and no decimal character when no decimals remain: 12, 12.5, 0.33.
  static QString FormatNumber(double value);

  // Whether the field is empty (or blanks only): an amount not known.
  bool IsBlank() const;

protected:
  // Refuses the focus when told to; the got-focus event goes no further.
  void Event_GotFocus() final;

  // Writes a number in FormatNumber's form and keeps it whole: while the text
  // stays as written, WrittenNumber gives the number itself, not the
  // rounded text, so a field nobody changed gives back every digit.
  void WriteNumber(double value, double shown);
  std::optional<double> WrittenNumber() const;

private:
  bool mAllowFocus = true;
  double mWritten = 0;
  QString mWrittenText;
  bool mHasWritten = false;
};
