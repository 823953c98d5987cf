#include "nutrition/gui/frmFavorite.h"

#include "core/MessageStrings.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/Separator.h"
#include "ui/xPushButton.h"

namespace {

constexpr Locks kLB = Locks(Lock::Left) | Lock::Bottom;

}  // namespace

frmFavorite::frmFavorite() : baseWindow(FrameMovableModal) {
  SetTitle(QStringLiteral("Select Meals"));
  SetHasCloseButton(false);
  SetResizeable(false);
  SetBounds(Left(), Top(), 250, 304);
  SetBackColor(QColor(0xF7, 0xF7, 0xF7));

  // What the boxes are for.
  mlblQuestion = NewControl<Label>(this, QStringLiteral("lblQuestion"), 18, 12, 214, 36);
  mlblQuestion->SetText(QStringLiteral("In which meals should the food be one of the favorite foods?"));
  mlblQuestion->setWordWrap(true);
  const char* const captions[] = {"Breakfast", "Snack 1", "Lunch", "Snack 2", "Dinner", "Snack 3"};
  for (int meal = 0; meal < 6; ++meal) {
    mchkMeal[size_t(meal)] =
        NewControl<CheckBox>(this, QStringLiteral("chkMeal%1").arg(meal), 18, 56 + 32 * meal, 200, 20);
    mchkMeal[size_t(meal)]->SetCaption(QString::fromLatin1(captions[meal]));
  }
  mSeparator1 = NewControl<Separator>(this, QStringLiteral("Separator1"), 0, 248, 250, 4);

  mcmdOK = NewControl<xPushButton>(this, QStringLiteral("cmdOK"), 16, 264, 80, 24, kLB);
  mcmdOK->SetCaption(QStringLiteral("OK"));
  mcmdOK->SetMacBounds(154, 266, 80, 20);
  mcmdOK->SetMacLocks(false, false, true, true);
  mcmdOK->SetDefault(true);
  mcmdCancel = NewControl<xPushButton>(this, QStringLiteral("cmdCancel"), 108, 264, 80, 24, kLB);
  mcmdCancel->SetCaption(QStringLiteral("Cancel"));
  mcmdCancel->SetMacBounds(58, 266, 80, 20);
  mcmdCancel->SetMacLocks(false, false, true, true);

  for (int meal = 0; meal < 5; ++meal) setTabOrder(mchkMeal[size_t(meal)], mchkMeal[size_t(meal + 1)]);
  setTabOrder(mchkMeal[5], mcmdOK);
  setTabOrder(mcmdOK, mcmdCancel);

  connect(mcmdOK, &QPushButton::clicked, this, [this] { cmdOK_Action(mcmdOK); });
  connect(mcmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Action(mcmdCancel); });
}

frmFavorite::~frmFavorite() = default;

FavoriteMealsChoice frmFavorite::Ask() {
  auto* dialog = new frmFavorite;
  const std::shared_ptr<FavoriteMealsChoice> choice = dialog->mChoice;
  dialog->ShowModal();
  return *choice;
}

void frmFavorite::OnOpen() { CenterOverFrontWindow(); }

void frmFavorite::cmdOK_Action(xPushButton* /*button*/) {
  bool any = false;
  for (size_t meal = 0; meal < mchkMeal.size(); ++meal) {
    mChoice->Meals[meal] = mchkMeal[meal]->Value();
    any = any || mChoice->Meals[meal];
  }
  if (!any) {
    MessageStrings::MessageBoxAL(QStringLiteral("Please select at least one Meal"));
    return;
  }
  mChoice->Cancel = false;
  Close();
}

void frmFavorite::cmdCancel_Action(xPushButton* /*button*/) {
  mChoice->Cancel = true;
  Close();
}
