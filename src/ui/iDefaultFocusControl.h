#pragma once

class QWidget;

// A window that names the control which takes the focus when a field
// refuses it.
class iDefaultFocusControl {
public:
  virtual ~iDefaultFocusControl() = default;
  // The control to focus; nullptr when there is none.
  virtual QWidget* GetDefaultFocusControl() = 0;
};
