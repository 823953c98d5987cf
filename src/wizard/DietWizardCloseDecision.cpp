#include "wizard/DietWizardCloseDecision.h"

namespace DietWizardCloseDecision {

Start First(bool forceClose, bool formChanged, bool isNew) {
  if (forceClose) return Start::CloseNow;
  if (formChanged && !isNew) return Start::AskToSave;
  return Start::UpdateThenClose;
}

Answer FromDialog(qint64 result) {
  switch (result) {
    case 1: return Answer::Yes;
    case 2: return Answer::No;
    default: return Answer::Cancel;
  }
}

AfterAnswer OnAnswer(Answer answer) {
  switch (answer) {
    case Answer::Yes: return AfterAnswer::CheckAndSave;
    case Answer::No: return AfterAnswer::CloseNow;
    case Answer::Cancel: break;
  }
  return AfterAnswer::KeepOpen;
}

bool KeepOpenAfterSaving(bool formValid, bool changesLeft) { return !formValid || changesLeft; }

}  // namespace DietWizardCloseDecision
