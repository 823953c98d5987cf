#pragma once

#include <QtGlobal>

// What closing the diet wizard does, decided from the window's state and the
// user's answers. The window runs the steps; nothing here shows anything.
namespace DietWizardCloseDecision {

// The first step of every close.
enum class Start {
  // A forced close: through at once, nothing else is done.
  CloseNow,
  // A reworked client with unsaved changes: ask whether to save them.
  AskToSave,
  // Nothing to save (no change, or a new client, whose unsaved entries are
  // dropped): bring the client windows up to date, then close.
  UpdateThenClose,
};
Start First(bool forceClose, bool formChanged, bool isNew);

// The answer to "Would you like to save the changes to this User?".
enum class Answer { Yes, No, Cancel };
// The answer of the Yes/No/Cancel question: 1 Yes, 2 No, anything else Cancel.
Answer FromDialog(qint64 result);

enum class AfterAnswer {
  // Check the whole form, then save by going to the Finished step.
  CheckAndSave,
  // Close with nothing saved.
  CloseNow,
  // Stay open on the step shown.
  KeepOpen,
};
AfterAnswer OnAnswer(Answer answer);

// After "Yes": the window closes only when the form passed its check and
// no unsaved change is left, so a refused step or a failed save never drops
// what the user asked to keep.
bool KeepOpenAfterSaving(bool formValid, bool changesLeft);

}  // namespace DietWizardCloseDecision
