#pragma once

#include "meals/MealPlanningDialogs.h"
#include "ui/baseWindow.h"

#include <memory>

class BevelButton;
class DateControl;
class Label;

// The Delete Meal Dates dialog: a first and a last day, both today at first.
// Delete asks for confirmation and leaves the range for the meal planner,
// which deletes the meals; a last day before the first is refused. Cancel
// and the close box leave Cancel and no dates.
class frmDeleteMealDates : public baseWindow {
  Q_OBJECT
public:
  frmDeleteMealDates();
  ~frmDeleteMealDates() override;

  // Shows the dialog modally; what it left once it has closed.
  static DeleteMealDatesChoice Ask();

  bool Cancel() const { return mChoice->Cancel; }
  NullableDate FdteStartDate() const { return mChoice->StartDate; }
  NullableDate FdteEnddate() const { return mChoice->EndDate; }

  void cmdDelete_Action(BevelButton* button);
  void cmdCancel_Action(BevelButton* button);

  Label* StaticText1() const { return mStaticText1; }
  Label* StaticText2() const { return mStaticText2; }
  Label* StaticText3() const { return mStaticText3; }
  DateControl* txtStartDate() const { return mtxtStartDate; }
  DateControl* txtEndDate() const { return mtxtEndDate; }
  BevelButton* cmdDelete() const { return mcmdDelete; }
  BevelButton* cmdCancel() const { return mcmdCancel; }

protected:
  void OnOpen() override;

private:
  // Outlives the window, which deletes itself as it closes; Cancel until a
  // confirmed Delete.
  std::shared_ptr<DeleteMealDatesChoice> mChoice =
      std::make_shared<DeleteMealDatesChoice>(DeleteMealDatesChoice{true, {}, {}});

  Label* mStaticText1 = nullptr;
  Label* mStaticText2 = nullptr;
  Label* mStaticText3 = nullptr;
  DateControl* mtxtStartDate = nullptr;
  DateControl* mtxtEndDate = nullptr;
  BevelButton* mcmdDelete = nullptr;
  BevelButton* mcmdCancel = nullptr;
};
