#pragma once

#include "framework/gui/MenuItem.h"

// The menu bar of product tiers 2 and 3, built in code. Items are known by
// their names: handlers, enabling and pruning find them by name.
class MainMenu4800 : public MenuItem {
  Q_OBJECT
public:
  MainMenu4800();

  // The one bar of the run, built on the first call. A failed build leaves
  // no instance behind.
  static MainMenu4800* Instance();

protected:
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();
  void Untitled5();
  void Untitled6();
  void Untitled7();
  void Untitled8();
};
