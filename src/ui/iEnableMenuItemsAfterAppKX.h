#pragma once

// A window whose menu enabling runs after the application's, so that the
// application's pass does not undo it.
class iEnableMenuItemsAfterAppKX {
public:
  virtual ~iEnableMenuItemsAfterAppKX() = default;
  virtual void EnableMenuItemsAfterAppKX() = 0;
};
