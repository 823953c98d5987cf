// The food library on the Foods page: categories, the food search, the
// food list and its measures, and adding foods to the meal. They come with
// their own part of the program; until then the handlers and the loading
// here do nothing, the food list stays empty and adding a food says it is not
// there yet.
#include "meals/gui/frmMeals.h"

#include "app/gui/Features.h"

void frmMeals::LoadFoods() {}
void frmMeals::AddSelectedFoodToMeal() { Features::NotAvailable(QStringLiteral("Adding foods to a meal")); }

void frmMeals::cnLoadFoodGrid_Action(Timer*) {}
void frmMeals::tabLibrary_Change(TabPanel*) {}
void frmMeals::cboFoodCategories_Change(PopupMenu*) {}
void frmMeals::txtFoodSearch_TextChange(TextField*) {}
void frmMeals::grdFood_DoubleClick(ListBoxKX*) {}
void frmMeals::grdFood_Change(ListBoxKX*) {}
bool frmMeals::grdFood_ConstructContextualMenu(ListBoxKX*, MenuItem*, qint64, qint64) { return false; }
bool frmMeals::grdFood_ContextualMenuAction(ListBoxKX*, MenuItem*) { return false; }
void frmMeals::grdFood_MouseMove(ListBoxKX*, qint64, qint64) {}
void frmMeals::grdFood_MouseExit(ListBoxKX*) {}
bool frmMeals::grdFood_DragRow(ListBoxKX*, DragItem&, qint64) { return false; }
void frmMeals::cmdAdd_Action(xPushButton*) {}
