// Closing the wizard: every way of closing passes the close decision, which
// asks whether to save a reworked client's changes; ForceClose passes it
// without a question.
#include "wizard/gui/frmDietWizard.h"

#include "scale/ScaleSources.h"

#include "core/CommonDialogs.h"
#include "framework/gui/TabPanel.h"
#include "wizard/DietWizardCloseDecision.h"
#include "wizard/DietWizardSteps.h"

#include <QPointer>

using namespace DietWizardCloseDecision;

bool frmDietWizard::Event_CancelClose(bool appQuitting) {
  InCloseEvent = true;
  struct Done {
    bool& mFlag;
    ~Done() { mFlag = false; }
  } done{InCloseEvent};
  return HandleCancelClose(appQuitting);
}

bool frmDietWizard::HandleCancelClose(bool /*appQuitting*/) {
  switch (First(DoForceClose, mbolFormChanged, IsNew)) {
    case Start::CloseNow: return false;
    case Start::UpdateThenClose: break;
    case Start::AskToSave: {
      const qint64 result = CommonDialogs::YNCDialog(
          QString(), QStringLiteral("Would you like to save the changes to this User?"), QString(), 0);
      switch (OnAnswer(FromDialog(result))) {
        case AfterAnswer::KeepOpen: return true;
        case AfterAnswer::CloseNow: return false;
        case AfterAnswer::CheckAndSave: {
          bool cancel = false;
          ValidateForm(cancel);
          if (!cancel) {
            // Arriving at Finished saves; already there, save as arriving would.
            if (tabDietWizard()->Value() != DietWizardSteps::Finished) {
              tabDietWizard()->SetValue(DietWizardSteps::Finished);
            } else {
              SaveOnArrival();
            }
          }
          if (KeepOpenAfterSaving(!cancel, mbolFormChanged)) return true;
          break;
        }
      }
      break;
    }
  }
  EditUser(false);
  return false;
}

void frmDietWizard::ForceClose() {
  if (InCloseEvent) return;
  QPointer<frmDietWizard> self(this);
  DoForceClose = true;
  Close();
  if (self) DoForceClose = false;
}

void frmDietWizard::OnClose() {
  ScaleSources::RemovePerson(this);
  // The window behind the wizard takes over; the current client stays as it
  // is, whatever the wizard holds.
  baseWindow::ActivateTop();
}
