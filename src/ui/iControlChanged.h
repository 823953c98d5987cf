#pragma once

class QWidget;

// Implemented by a window, or by a control that contains fields, to hear of
// every text change of the number and text fields it holds, before the
// field's own TextChange event.
class iControlChanged {
public:
  virtual ~iControlChanged() = default;
  virtual void ControlChanged(QWidget* control) = 0;

  // Tells the field's containing control and then its window, each when it
  // implements this interface.
  static void NotifyContainers(QWidget* field);
};
