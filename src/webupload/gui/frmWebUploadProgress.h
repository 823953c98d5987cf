#pragma once

#include "framework/gui/Window.h"

class Label;
class QProgressBar;

// "Please wait" while an upload runs: an indeterminate bar, no title, no
// close button and no way to cancel. Modal to the program's other windows.
class frmWebUploadProgress : public Window {
  Q_OBJECT
public:
  explicit frmWebUploadProgress(QWidget* parent = nullptr);

  Label* Label1 = nullptr;
  QProgressBar* cnProgress = nullptr;

protected:
  // Only the upload takes the window down.
  bool Event_CancelClose(bool appQuitting) override { return !mMayClose && !appQuitting; }

private:
  friend class frmWebUpload;
  bool mMayClose = false;
};
