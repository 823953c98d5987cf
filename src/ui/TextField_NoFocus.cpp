#include "ui/TextField_NoFocus.h"

#include "framework/Format.h"
#include "ui/iDefaultFocusControl.h"

TextField_NoFocus::TextField_NoFocus(QWidget* parent) : TextField(parent) {}

void TextField_NoFocus::SetAllowFocus(bool allow) {
  mAllowFocus = allow;
  if (!allow && window()->focusWidget() == this && hasFocus()) DenyFocus();
}

void TextField_NoFocus::DenyFocus() {
  auto* owner = dynamic_cast<iDefaultFocusControl*>(window());
  if (owner == nullptr) return;
  QWidget* control = owner->GetDefaultFocusControl();
  if (control != nullptr && control != this) control->setFocus(Qt::OtherFocusReason);
}

QString TextField_NoFocus::FormatNumber(double value) {
  // Our Format shows a minus sign only where the pattern asks for one.
  QString text = Format(value, QStringLiteral("-0.##"));
  if (text.endsWith(u'.')) text.chop(1);
  return text;
}

bool TextField_NoFocus::IsBlank() const { return text().trimmed().isEmpty(); }

void TextField_NoFocus::WriteNumber(double value, double shown) {
  setText(FormatNumber(shown));
  mWritten = value;
  mWrittenText = text();
  mHasWritten = true;
}

std::optional<double> TextField_NoFocus::WrittenNumber() const {
  if (!mHasWritten || text() != mWrittenText) return std::nullopt;
  return mWritten;
}

void TextField_NoFocus::Event_GotFocus() {
  if (!mAllowFocus) DenyFocus();
}
