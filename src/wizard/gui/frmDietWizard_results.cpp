// What the wizard makes of the answers: the weekly exercises, the goal weight
// and date, the energy targets, the saving of the client and what follows
// it, and the scale. These come with their own parts of the program; until
// then each entry here does nothing or says the feature is not there yet, so
// nothing pretends to have worked, and the window around them (steps,
// checks, change tracking, closing) runs as it will with them.
#include "wizard/gui/frmDietWizard.h"

#include "app/gui/Features.h"
#include "clients/clsUser.h"
#include "core/RuntimeException.h"
#include "core/Universals.h"
#include "ui/clsDoublePopup.h"

// ---- Goals step ----

bool frmDietWizard::VerifyGoalsTab() { return true; }

void frmDietWizard::CalculateGoalDate() {}

void frmDietWizard::optGoals_Action(qint64 /*index*/) { FormChanged(); }

void frmDietWizard::txtGoalWeight_TextChange() {
  CalculateGoalDate();
  FormChanged();
}

void frmDietWizard::txtGoalWeight_LostFocus() {}

void frmDietWizard::lstGoalRate_Change() {
  try {
    mUser->GoalRate = lstGoalRate()->SelectedKX();
    // Straight to the flag, also while the window fills its fields.
    mbolFormChanged = true;
    CalculateGoalDate();
  } catch (const RuntimeException& failure) {
    Universals::MsgBoxLines(QStringLiteral("The goal rate could not be changed due to an error."), failure.Message);
  }
}

void frmDietWizard::dtpGoalDate_ValueChanged() { FormChanged(); }

// ---- Exercise step ----

void frmDietWizard::LoadExerciseList() {}

bool frmDietWizard::ValidateExercises() { return true; }

void frmDietWizard::cmdAdd2_Action() {}

void frmDietWizard::cmdDelete2_Action() {}

void frmDietWizard::grdExercise_CellAction(qint64 /*row*/, qint64 /*column*/) {}

// ---- targets, loading and saving ----

void frmDietWizard::DoCalculations() {}

bool frmDietWizard::SaveClient() {
  Features::NotAvailable(QStringLiteral("Saving a client from the diet wizard"));
  return false;
}

void frmDietWizard::Override() { Features::NotAvailable(QStringLiteral("Overriding the recommended values")); }

void frmDietWizard::LoadUser() {}

void frmDietWizard::EditUser(bool /*openProfile*/) {}

// ---- Finished step's way on ----

void frmDietWizard::cmdRecord_Action() { Features::NotAvailable(QStringLiteral("Build/Record Meals")); }

void frmDietWizard::cmdSample_Action() { Features::NotAvailable(QStringLiteral("Copy from Meal Template")); }

void frmDietWizard::cmdUser_Action() { Features::NotAvailable(QStringLiteral("Go to User Profile Screen")); }

void frmDietWizard::cmdWebUpload_Action() { Features::NotAvailable(QStringLiteral("Upload to Web")); }

// ---- scale ----

void frmDietWizard::ScaleOpen() {
  if (Window* selector = Features::NewfrmScaleSelector()) selector->ShowModal();
}
