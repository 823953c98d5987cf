#include "ui/BaseTextField.h"

#include "core/Universals.h"
#include "core/Universals_NumberEntry.h"
#include "framework/Unhandled.h"
#include "ui/iControlChanged.h"

BaseTextField::BaseTextField(QWidget* parent) : TextField(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { Unhandled::Guard([this] { Event_TextChange(); }); });
}

qint64 BaseTextField::GetInteger() const { return VarTypes::ToInteger(Universals::EntryToDouble(text())); }

bool BaseTextField::IsNumeric() const { return Universals::IsNumericEntry(text()); }

void BaseTextField::Event_TextChange() {
  iControlChanged::NotifyContainers(this);
  emit TextChange();
}
