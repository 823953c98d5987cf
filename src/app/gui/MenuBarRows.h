#pragma once

#include <QString>
#include <initializer_list>

class MenuItem;

// How the menu bars are written down: one row per item, appended in order.
namespace MenuBarRows {

struct Row {
  const char* mName;
  const char* mCaption;  // "-" makes a separator
  const char* mShortcut;
  bool mAutoEnable;
};

// Appends a top-level menu (auto-enabled, visible, no shortcut) of the given
// item, or of a plain item when none is given, and returns it.
MenuItem* AddMenu(MenuItem& bar, const char* name, const char* caption, MenuItem* menu = nullptr);
// Appends the rows to the child of the parent named by menuName. Separators
// get no shortcut.
void AddRows(MenuItem& parent, const char* menuName, std::initializer_list<Row> rows);
// Appends one item built from a row to the menu and returns it.
MenuItem* AddRow(MenuItem& menu, const Row& row, MenuItem* item = nullptr);

// The menus both bars carry unchanged.
void AddEditMenu(MenuItem& bar);
void AddNutritionMenu(MenuItem& bar);
void AddGraphMenu(MenuItem& bar);
void AddBodyMenu(MenuItem& bar);
void AddWindowMenu(MenuItem& bar);
// The first rows of the File menu (New User) and the Quit item.
MenuItem* AddQuit(MenuItem& fileMenu);

// The one bar of its kind, built on first use and kept for the whole run,
// also while another bar is installed. A failed build leaves none behind.
template <class Bar>
Bar* SingleBar() {
  static Bar* bar = nullptr;
  if (bar == nullptr) bar = new Bar;
  return bar;
}

}  // namespace MenuBarRows
