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

void TextField_NoFocus::Event_GotFocus() {
  if (!mAllowFocus) DenyFocus();
}
