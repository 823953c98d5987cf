#include "reports/gui/clsCheckBox_UserReport.h"

#include "framework/Unhandled.h"

clsCheckBox_UserReport::clsCheckBox_UserReport(QWidget* parent) : CheckBox(parent) {
  connect(this, &QCheckBox::clicked, this, [this] { Unhandled::Guard([this] { Event_Action(); }); });
}

void clsCheckBox_UserReport::Event_Action() {
  if (SelectionChanged) SelectionChanged();
  emit Action();
}
