#pragma once

#include "framework/gui/Window.h"

class Label;
class Separator;
class xPushButton;

// The question before a database upkeep task: a message and the buttons to
// run it now or later. ShowModal answers true only for the run-now button.
class UpkeepQuestion : public Window {
  Q_OBJECT
public:
  UpkeepQuestion(const QString& title, const QString& message, const QString& okCaption);

  bool ShowModal();

  void cnOk_Action();
  void cnCancel_Action();

  Label* cnMessage() const { return mcnMessage; }
  xPushButton* cnOk() const { return mcnOk; }
  xPushButton* cnCancel() const { return mcnCancel; }

protected:
  // Answers and closes.
  void Answer(bool result);

private:
  // Shared with ShowModal: a closed window deletes itself.
  std::shared_ptr<bool> mResult = std::make_shared<bool>(false);
  Label* mcnMessage = nullptr;
  Separator* mSeparator1 = nullptr;
  xPushButton* mcnOk = nullptr;
  xPushButton* mcnCancel = nullptr;
};

// Offers to merge the duplicate user foods; "Don't Ask Again" stores the
// preference "SkipDedupNotice".
class frmUserDatabaseDedupe : public UpkeepQuestion {
  Q_OBJECT
public:
  frmUserDatabaseDedupe();
  static bool DisplayModal();

  void cnDontAskAgain_Action();
  xPushButton* cnDontAskAgain() const { return mcnDontAskAgain; }

private:
  xPushButton* mcnDontAskAgain = nullptr;
};

// Offers the update of the supplied foods from the template database.
class frmUserDatabaseUpdate : public UpkeepQuestion {
  Q_OBJECT
public:
  frmUserDatabaseUpdate();
  static bool DisplayModal();
};
