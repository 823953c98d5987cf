// The favourite foods (Fav Foods page) and the saved meals (Fav Meals page).
// They come with their own part of the program; until then the handlers
// and the loading here do nothing, both lists stay empty and adding a
// favourite food says it is not there yet.
#include "meals/gui/frmMeals.h"

#include "app/gui/Features.h"

void frmMeals::LoadFavorites() {}
void frmMeals::AddSelectedFavoriteToMeal() {
  Features::NotAvailable(QStringLiteral("Adding favourite foods to a meal"));
}
void frmMeals::RefreshFavorites() {}
void frmMeals::AddToFavorites(qint64, qint64, bool) { Features::NotAvailable(QStringLiteral("Favourite foods")); }
void frmMeals::LoadMealFavorites() {}

void frmMeals::cmdAddToFavorites_Action(xPushButton*) {}
bool frmMeals::grdFavorites_KeyDown(Listbox*, const QString&) { return false; }
void frmMeals::grdFavorites_Change(Listbox*) {}
bool frmMeals::grdFavorites_ConstructContextualMenu(Listbox*, MenuItem*, qint64, qint64) { return false; }
bool frmMeals::grdFavorites_ContextualMenuAction(Listbox*, MenuItem*) { return false; }
bool frmMeals::grdFavorites_CellClick(Listbox*, qint64, qint64, qint64, qint64) { return false; }
bool frmMeals::grdFavorites_DragRow(Listbox*, DragItem&, qint64) { return false; }
void frmMeals::grdFavorites_MouseMove(Listbox*, qint64, qint64) {}
void frmMeals::grdFavorites_MouseExit(Listbox*) {}
void frmMeals::cmdAddtoFavorites2_Action(xPushButton*) {}
void frmMeals::cmdAdd2_Action(xPushButton*) {}

void frmMeals::cnLoadMealFavorites_Action(Timer*) {}
void frmMeals::cnMealFavorites_DoubleClick(ListBoxKX*) {}
void frmMeals::cnMealFavorites_Change(ListBoxKX*) {}
void frmMeals::cnMealFavorites_Open(ListBoxKX*) {}
void frmMeals::cmdSaveMealFavorite_Action(xPushButton*) {}
void frmMeals::cmdDeleteMealFavorites_Action(xPushButton*) {}
void frmMeals::cmdMealFavorite_Action(xPushButton*) {}
void frmMeals::cnMealSearch_TextChange(TextField*) {}
void frmMeals::cmdRenameMealFavorite_Action(xPushButton*) {}
