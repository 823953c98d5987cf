#include "nutrition/gui/frmDeleteMealDates.h"

#include "core/CommonDialogs.h"
#include "core/DateExt.h"
#include "core/MessageStrings.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/DateControl.h"
#include "framework/gui/Label.h"

frmDeleteMealDates::frmDeleteMealDates() : baseWindow(FrameMovableModal) {
  SetTitle(QStringLiteral("Delete Meal Dates"));
  SetResizeable(false);
  SetBounds(Left(), Top(), 261, 161);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);

  mStaticText1 = NewControl<Label>(this, QStringLiteral("StaticText1"), 7, 0, 244, 31);
  mStaticText1->SetText(QStringLiteral("Delete Meal Dates"));
  QFont heading = mStaticText1->font();
  heading.setPixelSize(26);
  heading.setBold(false);
  mStaticText1->setFont(heading);
  mStaticText1->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
  mStaticText2 = NewControl<Label>(this, QStringLiteral("StaticText2"), 17, 43, 80, 21);
  mStaticText2->SetText(QStringLiteral("Start Date:"));
  mtxtStartDate = NewControl<DateControl>(this, QStringLiteral("txtStartDate"), 109, 43, 120, 23);
  mStaticText3 = NewControl<Label>(this, QStringLiteral("StaticText3"), 17, 78, 80, 21);
  mStaticText3->SetText(QStringLiteral("End Date:"));
  mtxtEndDate = NewControl<DateControl>(this, QStringLiteral("txtEndDate"), 109, 78, 120, 23);
  mcmdDelete = NewControl<BevelButton>(this, QStringLiteral("cmdDelete"), 45, 118, 74, 29);
  mcmdDelete->SetCaption(QStringLiteral("Delete"));
  mcmdDelete->setFocusPolicy(Qt::NoFocus);
  mcmdCancel = NewControl<BevelButton>(this, QStringLiteral("cmdCancel"), 138, 118, 74, 29);
  mcmdCancel->SetCaption(QStringLiteral("Cancel"));
  mcmdCancel->setFocusPolicy(Qt::NoFocus);

  setTabOrder(mtxtStartDate, mtxtEndDate);

  connect(mcmdDelete, &BevelButton::Action, this, [this] { cmdDelete_Action(mcmdDelete); });
  connect(mcmdCancel, &BevelButton::Action, this, [this] { cmdCancel_Action(mcmdCancel); });
}

frmDeleteMealDates::~frmDeleteMealDates() = default;

DeleteMealDatesChoice frmDeleteMealDates::Ask() {
  auto* dialog = new frmDeleteMealDates;
  const std::shared_ptr<DeleteMealDatesChoice> choice = dialog->mChoice;
  dialog->ShowModal();
  return *choice;
}

void frmDeleteMealDates::OnOpen() {
  CenterOverFrontWindow();
  const NullableDate today = NullableDate::Now();
  mtxtStartDate->SetValue(today);
  mtxtEndDate->SetValue(today);
}

void frmDeleteMealDates::cmdDelete_Action(BevelButton* /*button*/) {
  const NullableDate first = mtxtStartDate->Value();
  const NullableDate last = mtxtEndDate->Value();
  // A reversed range would delete nothing while the question says otherwise.
  if (last.Value().date() < first.Value().date()) {
    MessageStrings::MessageBoxAL(
        QStringLiteral("Please select an end date that is the same or later than the start date."));
    return;
  }
  const QString question = QStringLiteral("Are you sure you want to delete meal data from ") +
                           DateExt::ShortDate(first) + QStringLiteral(" and ") + DateExt::ShortDate(last) + u'?';
  if (CommonDialogs::OCDialog(QStringLiteral("Delete Meal?"), question, QString(), 0) != 1) return;
  mChoice->StartDate = mtxtStartDate->Value();
  mChoice->EndDate = mtxtEndDate->Value();
  mChoice->Cancel = false;
  Close();
}

void frmDeleteMealDates::cmdCancel_Action(BevelButton* /*button*/) {
  mChoice->Cancel = true;
  Close();
}
