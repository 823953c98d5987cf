#pragma once

#include "framework/gui/MenuItem.h"

// The menu bar of product tier 1: every item of the delivered bar plus the
// login, logo, template, export, questionnaire and scale report items, and a
// Security sub-menu in the File menu.
class MainMenuPro : public MenuItem {
  Q_OBJECT
public:
  MainMenuPro();

  // The one bar of the run, built on the first call. A failed build leaves
  // no instance behind.
  static MainMenuPro* Instance();

protected:
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  // Practice management: the client services window.
  void AddPracticeMenu();
  void Untitled4();
  void Untitled5();
  void Untitled6();
  void Untitled7();
  void Untitled8();
};
