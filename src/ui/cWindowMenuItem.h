#pragma once

#include "framework/gui/MenuItem.h"

// An entry of the Window menu: choosing it brings its window to the front.
class cWindowMenuItem : public MenuItem {
  Q_OBJECT
public:
  using MenuItem::MenuItem;

  // The identifier of the window the entry stands for.
  QString UUID;

  // Shows the open window with the entry's identifier; False when it has closed.
  bool Event_Action() override;
};
