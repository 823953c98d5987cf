// The meal tabs, the meal grid and the totals: the servings of the shown
// meal, their check and the sums against the client's targets come with the
// meal grid's own part of the program. Until then the handlers and the
// operations here do nothing, so no meal is ever shown as planned.
#include "meals/gui/frmMeals.h"

void frmMeals::UpdateMeals() {}
void frmMeals::CalcTotals() {}
void frmMeals::SetMealTab(basMain::MealCodeEnum) {}

void frmMeals::optBreakfast_Action(BevelButton*) {}
void frmMeals::optSnack1_Action(BevelButton*) {}
void frmMeals::optLunch_Action(BevelButton*) {}
void frmMeals::optSnack2_Action(BevelButton*) {}
void frmMeals::optDinner_Action(BevelButton*) {}
void frmMeals::optSnack3_Action(BevelButton*) {}

void frmMeals::grdMeals_Open(ListBoxKX*) {}
void frmMeals::grdMeals_CellGotFocus(ListBoxKX*, qint64, qint64) {}
bool frmMeals::grdMeals_KeyDown(ListBoxKX*, const QString&) { return false; }
bool frmMeals::grdMeals_CellKeyDown(ListBoxKX*, qint64, qint64, const QString&) { return false; }
bool frmMeals::grdMeals_ConstructContextualMenu(ListBoxKX*, MenuItem*, qint64, qint64) { return false; }
bool frmMeals::grdMeals_ContextualMenuAction(ListBoxKX*, MenuItem*) { return false; }
void frmMeals::grdMeals_MouseMove(ListBoxKX*, qint64, qint64) {}
void frmMeals::grdMeals_MouseExit(ListBoxKX*) {}
void frmMeals::grdMeals_DropObject(ListBoxKX*, const DragItem&, qint64) {}
void frmMeals::grdMeals_CellTextChange(ListBoxKX*, qint64, qint64) {}
void frmMeals::grdMeals_Change(ListBoxKX*) {}
bool frmMeals::grdMeals_CellClick(ListBoxKX*, qint64, qint64, qint64, qint64) { return false; }
void frmMeals::grdMeals_CellAction(ListBoxKX*, qint64, qint64) {}

void frmMeals::cmdRemove_Action(xPushButton*) {}
void frmMeals::cmdExchange_Action(xPushButton*) {}
void frmMeals::cmdBalanceTotals_Action(xPushButton*) {}
void frmMeals::cmdPreviewMeals_Action(xPushButton*) {}
