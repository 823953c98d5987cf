#pragma once

#include "framework/gui/MenuItem.h"

// The framework's quit item: choosing it quits the application.
class QuitMenuItem : public MenuItem {
  Q_OBJECT
public:
  using MenuItem::MenuItem;

  bool Event_Action() override;
};
