#pragma once

#include "meals/MealPlanningDialogs.h"
#include "ui/baseWindow.h"

#include <array>
#include <memory>

class CheckBox;
class Label;
class Separator;
class xPushButton;

// The Select Meals dialog: to which of the day's six meals a favourite food
// belongs. Its boxes start unticked; OK needs at least one ticked, Cancel
// leaves Cancel and the meals of the last OK.
class frmFavorite : public baseWindow {
  Q_OBJECT
public:
  frmFavorite();
  ~frmFavorite() override;

  // Shows the dialog modally; what it left once it has closed.
  static FavoriteMealsChoice Ask();

  QString Name() const override { return QStringLiteral("frmFavorite"); }

  // By meal code: the boxes as they were at the last OK.
  const std::array<bool, 6>& Meals() const { return mChoice->Meals; }
  bool Cancel() const { return mChoice->Cancel; }

  void cmdOK_Action(xPushButton* button);
  void cmdCancel_Action(xPushButton* button);

  CheckBox* chkMeal(qint64 index) const { return mchkMeal.at(size_t(index)); }
  Label* lblQuestion() const { return mlblQuestion; }
  Separator* Separator1() const { return mSeparator1; }
  xPushButton* cmdOK() const { return mcmdOK; }
  xPushButton* cmdCancel() const { return mcmdCancel; }

protected:
  void OnOpen() override;

private:
  // Outlives the window, which deletes itself as it closes. Only OK with a
  // meal ticked clears Cancel, so a dialog closed any other way stores nothing.
  std::shared_ptr<FavoriteMealsChoice> mChoice = std::make_shared<FavoriteMealsChoice>();

  std::array<CheckBox*, 6> mchkMeal{};
  Label* mlblQuestion = nullptr;
  Separator* mSeparator1 = nullptr;
  xPushButton* mcmdOK = nullptr;
  xPushButton* mcmdCancel = nullptr;
};
