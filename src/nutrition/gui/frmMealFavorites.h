#pragma once

#include "data/clsMealItems.h"
#include "ui/baseWindow.h"

#include <memory>

class Listbox;
class clsDatabase;
class xPushButton;

// The Meal Favorites window: the names of the saved meal favourites; Delete
// removes the selected one, its foods and its note, after a question. A
// failure is shown and closes the window.
class frmMealFavorites : public baseWindow {
  Q_OBJECT
public:
  // The meal favourites of db.
  explicit frmMealFavorites(clsDatabase& db);
  ~frmMealFavorites() override;

  QString Name() const override { return QStringLiteral("frmMealFavorites"); }
  bool wmDisplayItem() override { return true; }
  // Over the window it was opened from, the first time.
  void CenterOnScreen(bool thirds) override;

  void cmdDelete_Action(xPushButton* button);
  // The names read afresh, the selected one kept; a failure is shown and
  // closes the window.
  void LoadNames();

  Listbox* lstMealFavorites() const { return mlstMealFavorites; }
  xPushButton* cmdDelete() const { return mcmdDelete; }

protected:
  void OnOpen() override;

private:
  clsDatabase& mDb;
  std::unique_ptr<clsMealItems> mobjMealItems;

  Listbox* mlstMealFavorites = nullptr;
  xPushButton* mcmdDelete = nullptr;
};
