#pragma once

#include "framework/gui/MenuItem.h"

// The Window menu: its entries are rebuilt from the open windows, sorted by
// title, every time the menus are enabled. It keeps any other entries.
class cWindowMenu : public MenuItem {
  Q_OBJECT
public:
  using MenuItem::MenuItem;

  void Event_EnableMenu() override;
  void RefreshItems();

protected:
  void RemoveWMItems();
};
