// Body data, exercise, fitness and contest windows.
#include "app/gui/Features.h"

#include "app/basMain.h"
#include "body/gui/frmBodyComposition.h"
#include "body/gui/frmBodyMeasurement.h"
#include "body/gui/frmGoals.h"

namespace Features {

baseWindow* NewfrmBodyComposition() { return new frmBodyComposition(basMain::User()); }

baseWindow* NewfrmBodyMeasurement() { return new frmBodyMeasurement(basMain::User()); }

baseWindow* NewfrmGoals() { return new frmGoals(basMain::User()); }

baseWindow* NewfrmExercise() {
  NotAvailable(QStringLiteral("The workout log"));
  return nullptr;
}

baseWindow* NewfrmExerciseLog() {
  NotAvailable(QStringLiteral("The exercise log"));
  return nullptr;
}

baseWindow* NewfrmFAM() {
  NotAvailable(QStringLiteral("Fitness Assessment"));
  return nullptr;
}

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
