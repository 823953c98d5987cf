#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// The one seam through which the program shows a message or asks the user a
// question. The GUI installs a prompter at start-up; tests install one that
// answers from a script, so no test ever waits on a modal box.
namespace UserPrompt {

// A message dialog with up to three buttons: the default button (Return),
// an alternate button and the cancel button (Escape). An empty caption
// leaves that button out.
struct DialogRequest {
  QString mTitle;
  QString mMessage;
  QString mExplanation;
  qint64 mIcon = 0;
  QString mDefaultButton;
  QString mAlternateButton;
  QString mCancelButton;
};

enum class Button { Default, Alternate, Cancel, None };

class iPrompter {
public:
  virtual ~iPrompter();
  // The simple modal message box with one OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // Shows the dialog modally and returns the button that closed it.
  virtual Button ShowDialog(const DialogRequest& request) = 0;
};

// Installs the prompter for the whole program; returns the one it replaces.
std::shared_ptr<iPrompter> Install(std::shared_ptr<iPrompter> prompter);
// The installed prompter; without one, messages go to the standard error
// stream and every question is answered with the cancel button.
iPrompter& Current();

}  // namespace UserPrompt
