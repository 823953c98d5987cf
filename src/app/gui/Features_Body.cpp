// Body data, exercise, fitness and contest windows.
#include "app/gui/Features.h"

#include "app/basMain.h"
#include "body/gui/frmBodyComposition.h"
#include "fitness/gui/frmExercise.h"
#include "fitness/gui/frmExerciseLog.h"
#include "fitness/gui/frmFAM.h"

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

baseWindow* NewfrmExerciseLog() { return new frmExerciseLog; }

baseWindow* NewfrmFAM() { return new frmFAM; }

baseWindow* NewfrmContestUser() {
  NotAvailable(QStringLiteral("Contests"));
  return nullptr;
}

baseWindow* NewfrmWebUpload() {
  NotAvailable(QStringLiteral("Web upload"));
  return nullptr;
}

Window* NewfrmScaleSelector() {
  NotAvailable(QStringLiteral("The scale reader"));
  return nullptr;
}

}  // namespace Features
