// Body data, exercise, fitness and contest windows.
#include "app/gui/Features.h"

#include "app/basMain.h"
#include "body/gui/frmBodyComposition.h"
#include "contests/gui/frmContestUser.h"
#include "fitness/gui/frmExercise.h"
#include "scale/gui/frmScaleSelector.h"

namespace Features {

baseWindow* NewfrmBodyComposition() { return new frmBodyComposition(basMain::User()); }

baseWindow* NewfrmBodyMeasurement() {
  NotAvailable(QStringLiteral("Body measurements"));
  return nullptr;
}

baseWindow* NewfrmGoals() {
  NotAvailable(QStringLiteral("Goals and Tracking"));
  return nullptr;
}

baseWindow* NewfrmExercise() { return new frmExercise; }

baseWindow* NewfrmExerciseLog() {
  NotAvailable(QStringLiteral("The exercise log"));
  return nullptr;
}

baseWindow* NewfrmFAM() {
  NotAvailable(QStringLiteral("Fitness Assessment"));
  return nullptr;
}

baseWindow* NewfrmContestUser() { return new frmContestUser; }

baseWindow* NewfrmWebUpload() {
  NotAvailable(QStringLiteral("Web upload"));
  return nullptr;
}

Window* NewfrmScaleSelector() { return new frmScaleSelector(); }

}  // namespace Features
