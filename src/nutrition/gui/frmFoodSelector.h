#pragma once

#include "data/mudtFood.h"
#include "framework/gui/Control.h"

#include <QWidget>
#include <memory>
#include <vector>

class Label;
class ListBoxKX;
class PopupMenu;
class TextField;
class Timer;
class clsDatabase;
class clsFoodCategories;

// A panel that picks a food and one of its measures, embedded in a window
// as one control: the category popup narrows the food list, the search field
// filters it as the user types, and the chosen food fills the measure popup.
// FoodChange tells the window of every change of the food selection, once
// the measures have followed it.
class frmFoodSelector : public QWidget, public iControlOpen {
  Q_OBJECT
public:
  // The foods, categories and measures are those of db.
  explicit frmFoodSelector(clsDatabase& db, QWidget* parent = nullptr);
  ~frmFoodSelector() override;

  // Loads the categories and the foods of "[ALL]" when the window opens.
  void Event_Open() override;

  void LoadFoods();
  // Asks for the list to be filled, 200 ms after the last such request.
  void LoadFoodGrid();
  void RefreshMeasures();
  void LoadFoodCategories();

  bool HasSelection() const;
  // The selected food; 0 for none.
  qint64 FoodId() const;
  // The selected measure; 0 for none.
  qint64 MeasureId() const;
  // The selected category; 0 for "[ALL]" or none.
  qint64 CategoryId() const;
  // Selects the category of that identifier, "[ALL]" when there is none;
  // the foods follow.
  void SetCategoryId(qint64 categoryId);

  // The foods of the selected category, by name (FoodID and Name only).
  std::vector<mudtFood> FoodList;

  Label* lblCategories = nullptr;
  PopupMenu* cboFoodCategories = nullptr;
  Label* lblFoodSearch = nullptr;
  TextField* txtFoodSearch = nullptr;
  ListBoxKX* grdFood = nullptr;
  Label* lblMeasures = nullptr;
  PopupMenu* cboMeasures = nullptr;
  Timer* cnLoadFoodGrid = nullptr;

  // The handlers of the panel's controls.
  void cboFoodCategories_Change();
  void txtFoodSearch_TextChange();
  void grdFood_Change();
  // Fills the food list from FoodList and the search text.
  void cnLoadFoodGrid_Action();

signals:
  void FoodChange();

private:
  clsDatabase& mDb;
  std::unique_ptr<clsFoodCategories> mobjFoodCategories;
};
