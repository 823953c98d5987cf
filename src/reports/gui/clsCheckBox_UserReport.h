#pragma once

#include "framework/gui/CheckBox.h"

#include <functional>

// The check box of each report choice in the client report selection
// window: a click first tells that window the selection changed (through
// the callback the window sets), then raises the box's own Action.
class clsCheckBox_UserReport : public CheckBox {
  Q_OBJECT
public:
  explicit clsCheckBox_UserReport(QWidget* parent = nullptr);

  // Set by the selection window; a box on any other window has none.
  std::function<void()> SelectionChanged;

  // A failure of the window's callback passes on, and Action is not raised.
  void Event_Action();

signals:
  void Action();
};
