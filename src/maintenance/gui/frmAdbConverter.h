#pragma once

#include "framework/FolderItem.h"
#include "framework/gui/Window.h"

#include <memory>

class Label;
class QProgressBar;
class Separator;
class TextArea;
class Timer;
class clsAdbConverter;
class xPushButton;

// Converts a legacy database into a new database file and shows the work:
// table and record counts and the log, polled from the worker every 500 ms.
// Continue closes it once the conversion has ended; a conversion that
// failed makes the program quit.
class frmAdbConverter : public Window {
  Q_OBJECT
public:
  frmAdbConverter();
  ~frmAdbConverter() override;

  // True when a usable database now exists at the destination.
  bool ShowModal(const FolderItem& source, const FolderItem& destination);

  void cnCancel_Action();
  void cnContinue_Action();
  void cnCopyLog_Action();
  void CheckProgress();
  void EnableControls();

  clsAdbConverter* Task() const { return mTask.get(); }
  Label* cnPath() const { return mcnPath; }
  QProgressBar* cnProgress() const { return mcnProgress; }
  Label* cnTableCount() const { return mcnTableCount; }
  Label* cnRecordCount() const { return mcnRecordCount; }
  TextArea* cnLog() const { return mcnLog; }
  xPushButton* cnCancel() const { return mcnCancel; }
  xPushButton* cnCopyLog() const { return mcnCopyLog; }
  xPushButton* cnContinue() const { return mcnContinue; }

protected:
  void Event_Open() override;
  bool event(QEvent* event) override;

private:
  void Poll();

  // Outlives the window, which deletes itself as it closes.
  std::shared_ptr<clsAdbConverter> mTask;
  bool mInitialized = false;

  Label* mcnPath = nullptr;
  QProgressBar* mcnProgress = nullptr;
  QProgressBar* mcnActivity = nullptr;
  xPushButton* mcnCancel = nullptr;
  Label* mcnTableCount = nullptr;
  Label* mcnRecordCount = nullptr;
  Separator* mSeparator1 = nullptr;
  Label* mcnLogLabel = nullptr;
  TextArea* mcnLog = nullptr;
  xPushButton* mcnCopyLog = nullptr;
  xPushButton* mcnContinue = nullptr;
  Timer* mcnDoCheckProgress = nullptr;
};
