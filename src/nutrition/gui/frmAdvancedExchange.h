#pragma once

#include "meals/MealPlanningDialogs.h"
#include "ui/baseWindow.h"

class BevelButton;
class DateControl;
class Label;
class Listbox;
class PopupMenu;
class PushButton;
class RadioButton;
class clsDatabase;
class clsUser;
class frmFoodSelector;

// The exchange of one food across many of a client's meals: the
// user picks a food the client's meals use (on all dates or one date) and
// removes it from, or replaces it across, every meal of all meal dates or of
// a date range. The replacement is picked in the embedded food selector and
// made by the meal planner that opened the window (its Parent), so servings
// and conflicts come out as in the planner's own exchange.
class frmAdvancedExchange : public baseWindow {
  Q_OBJECT
public:
  frmAdvancedExchange(clsDatabase& db, const clsUser& client);
  ~frmAdvancedExchange() override;

  // The opening planner's exchange; it answers False once the planner has gone.
  const ReplaceFoodCall& Parent() const { return mParent; }
  void SetParent(ReplaceFoodCall parent) { mParent = std::move(parent); }

  // Set by every delete and every exchange handed to the planner.
  bool ChangesMade = false;
  // The category of the food last selected in the food list.
  qint64 CategoryId = 0;

  void RefreshMealDates();
  void LoadUserFoods();
  void RefreshSearchCategory(qint64 categoryId, bool force);
  void EnableControls();
  // The food selected in the food list; 0 for none.
  qint64 GetOldFoodId() const;

  // The handlers of the controls.
  void cboDate_Change();
  void grdMealItems_Change();
  void cmdDelete_Action();
  void cmdExchange_Action();
  void optAll_Action();
  void optRange_Action();
  void cmdCancel_Action();
  void cnFoodSelector_FoodChange();
  void cnSearchCategory_Action();

  Label* StaticText1 = nullptr;
  PopupMenu* cboDate = nullptr;
  Label* StaticText3 = nullptr;
  Listbox* grdMealItems = nullptr;
  PushButton* cmdDelete = nullptr;
  PushButton* cmdExchange = nullptr;
  PushButton* cmdCancel = nullptr;
  RadioButton* optAll = nullptr;
  RadioButton* optRange = nullptr;
  Label* StaticText5 = nullptr;
  DateControl* dtpStart = nullptr;
  Label* StaticText6 = nullptr;
  DateControl* dtpEnd = nullptr;
  Label* lblCategory_lbl = nullptr;
  Label* lblCategory = nullptr;
  BevelButton* cnSearchCategory = nullptr;
  frmFoodSelector* cnFoodSelector = nullptr;
  Label* lblMeasures = nullptr;

protected:
  void OnOpen() override;

private:
  // The day chosen in cboDate; Nil for "All Dates".
  NullableDate SelectedDate() const;
  // A date range whose start lies after its end is refused with a message.
  bool RangeRefused() const;

  clsDatabase& mDb;
  qint32 mClientID = 0;
  ReplaceFoodCall mParent;
};
