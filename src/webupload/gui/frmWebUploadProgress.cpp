#include "webupload/gui/frmWebUploadProgress.h"

#include "framework/gui/Control.h"
#include "framework/gui/Label.h"

#include <QProgressBar>

frmWebUploadProgress::frmWebUploadProgress(QWidget* parent) : Window(FrameMovableModal, parent) {
  SetTitle(QString());
  SetBounds(0, 0, 400, 86);
  SetResizeable(false);
  SetHasCloseButton(false);
  setWindowModality(Qt::ApplicationModal);
  cnProgress = NewControl<QProgressBar>(this, QStringLiteral("cnProgress"), 20, 14, 360, 20);
  cnProgress->setRange(0, 0);  // activity, never a fraction
  cnProgress->setTextVisible(false);
  Label1 = NewControl<Label>(this, QStringLiteral("Label1"), 20, 46, 360, 20);
  Label1->SetText(QStringLiteral("Please wait while Alimora uploads your data."));
}
