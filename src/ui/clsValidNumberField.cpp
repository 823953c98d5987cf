#include "ui/clsValidNumberField.h"

#include "core/Universals.h"
#include "core/Universals_NumberEntry.h"
#include "framework/Unhandled.h"
#include "ui/EditFieldExt.h"
#include "ui/iControlChanged.h"

#include <QTimer>

clsValidNumberField::clsValidNumberField(QWidget* parent) : TextField(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { Unhandled::Guard([this] { Event_TextChange(); }); });
}

void clsValidNumberField::Event_GotFocus() {
  if (SelectAllOnFocus) {
    selectAll();
    // A click that gave the focus places the caret after this; select again
    // once it has.
    QTimer::singleShot(0, this, [this] {
      if (hasFocus()) selectAll();
    });
  }
  emit GotFocus();
}

void clsValidNumberField::focusOutEvent(QFocusEvent* event) {
  // The window hears of the loss while the text is still selected; the line
  // edit collapses the selection in its own handling.
  Unhandled::Guard([this] { OnLostFocus(); });
  QLineEdit::focusOutEvent(event);
  if (SelectAllOnFocus) deselect();
}

void clsValidNumberField::Event_TextChange() {
  iControlChanged::NotifyContainers(this);
  emit TextChange();
}

bool clsValidNumberField::IsValid(bool showMessage) { return IsValidEntry(showMessage) && IsValidRange(showMessage); }

bool clsValidNumberField::IsValidEntry(bool showMessage) {
  const QString entry = text();
  bool valid = false;
  if (entry.isEmpty()) {
    valid = AllowBlank;
  } else if (Universals::IsNumericEntry(entry)) {
    const double value = Universals::EntryToDouble(entry);
    const bool whole = Universals::IsWholeNumber(value);
    valid = (whole ? AllowInteger : AllowDouble) && Universals::SignRuleHolds(value, ValueSign);
  }
  if (!valid) EditFieldExt::RejectEntry(this, ValueErrorMessage, showMessage);
  return valid;
}

bool clsValidNumberField::IsValidRange(bool showMessage) {
  if (!CheckRange || text().isEmpty()) return true;
  const double value = GetDouble();
  if (value >= MinValue && value <= MaxValue) return true;
  EditFieldExt::RejectEntry(this, RangeErrorMessage, showMessage);
  return false;
}

qint64 clsValidNumberField::GetInteger() const { return VarTypes::ToInteger(GetDouble()); }

double clsValidNumberField::GetDouble() const { return Universals::EntryToDouble(text()); }
