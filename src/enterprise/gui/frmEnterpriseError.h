#pragma once

#include "framework/gui/Window.h"

#include <memory>

class Label;
class PushButton;
class Separator;

// Why the program could not attach to the enterprise server's database,
// with Try Again (only while server settings are stored), Edit Server...
// (the setup dialog; this one stays open) and Quit.
class frmEnterpriseError : public Window {
  Q_OBJECT
public:
  frmEnterpriseError();
  ~frmEnterpriseError() override;

  // Shows the reason modally; true for Try Again, false for Quit.
  bool ShowModal(const QString& message);
  void EnableControls();

  void cnTryAgain_Action();
  void cnEditServer_Action();
  void cnQuit_Action();

  // 1 after Try Again, 0 after Quit.
  qint64 Response() const { return *mResponse; }

  Label* cnMessage() const { return mcnMessage; }
  Separator* Separator1() const { return mSeparator1; }
  PushButton* cnTryAgain() const { return mcnTryAgain; }
  PushButton* cnEditServer() const { return mcnEditServer; }
  PushButton* cnQuit() const { return mcnQuit; }

protected:
  void Event_Open() override;

private:
  std::shared_ptr<qint64> mResponse = std::make_shared<qint64>(0);

  Label* mcnMessage = nullptr;
  Separator* mSeparator1 = nullptr;
  PushButton* mcnTryAgain = nullptr;
  PushButton* mcnEditServer = nullptr;
  PushButton* mcnQuit = nullptr;
};
