#include "maintenance/gui/frmAdbConverter.h"

#include "app/gui/StartWindows.h"
#include "core/MessageStrings.h"
#include "framework/Timer.h"
#include "framework/gui/Label.h"
#include "framework/gui/Separator.h"
#include "framework/gui/TextArea.h"
#include "maintenance/clsAdbConverter.h"
#include "ui/xPushButton.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QProgressBar>

namespace {

Label* NewLine(QWidget* window, const QString& name, int top, const QString& text) {
  auto* label = NewControl<Label>(window, name, 20, top, 760, 20);
  label->SetText(text);
  return label;
}

}  // namespace

frmAdbConverter::frmAdbConverter() : Window(FrameMovableModal) {
  SetTitle(QStringLiteral("Alimora"));
  SetHasCloseButton(false);
  SetResizeable(false);
  SetBounds(Left(), Top(), 800, 494);

  mcnPath = NewLine(this, QStringLiteral("cnPath"), 14, QStringLiteral("Converting File: "));
  mcnProgress = NewControl<QProgressBar>(this, QStringLiteral("cnProgress"), 20, 50, 620, 20);
  mcnProgress->setRange(0, 0);
  mcnProgress->setTextVisible(false);
  // Spins while the task runs: a bar with no range is the platform's busy indicator.
  mcnActivity = NewControl<QProgressBar>(this, QStringLiteral("cnActivity"), 652, 52, 16, 16);
  mcnActivity->setRange(0, 0);
  mcnActivity->setTextVisible(false);
  mcnCancel = NewControl<xPushButton>(this, QStringLiteral("cnCancel"), 680, 48, 100, 24);
  mcnCancel->SetCaption(QStringLiteral("Cancel"));
  mcnTableCount = NewLine(this, QStringLiteral("cnTableCount"), 82, QStringLiteral("Tables: "));
  mcnRecordCount = NewLine(this, QStringLiteral("cnRecordCount"), 114, QStringLiteral("Records: "));
  mSeparator1 = NewControl<Separator>(this, QStringLiteral("Separator1"), 0, 146, 800, 12);
  mcnLogLabel = NewLine(this, QStringLiteral("cnLogLabel"), 170, QStringLiteral("Log"));
  mcnLog = NewControl<TextArea>(this, QStringLiteral("cnLog"), 20, 202, 760, 244);
  mcnCopyLog = NewControl<xPushButton>(this, QStringLiteral("cnCopyLog"), 568, 458, 100, 24);
  mcnCopyLog->SetCaption(QStringLiteral("Copy Log"));
  mcnCopyLog->setEnabled(false);
  mcnContinue = NewControl<xPushButton>(this, QStringLiteral("cnContinue"), 680, 458, 100, 24);
  mcnContinue->SetCaption(QStringLiteral("Continue"));
  mcnContinue->setEnabled(false);

  mcnDoCheckProgress = new Timer(this);
  mcnDoCheckProgress->SetPeriod(500);
  connect(mcnDoCheckProgress, &Timer::Action, this, [this](Timer*) { Poll(); });

  connect(mcnCancel, &QPushButton::clicked, this, [this] { cnCancel_Action(); });
  connect(mcnCopyLog, &QPushButton::clicked, this, [this] { cnCopyLog_Action(); });
  connect(mcnContinue, &QPushButton::clicked, this, [this] { cnContinue_Action(); });
}

frmAdbConverter::~frmAdbConverter() = default;

void frmAdbConverter::Event_Open() {
  SetTitle(MessageStrings::PrepareUiString(Title()));
  CenterOverFrontWindow();
}

bool frmAdbConverter::event(QEvent* event) {
  const bool handled = Window::event(event);
  // The task starts at the first activation only; a message box closing over
  // the window activates it again.
  if (event->type() == QEvent::WindowActivate && !mInitialized && mTask) {
    mInitialized = true;
    mTask->Start();
    mcnDoCheckProgress->SetMode(Timer::ModeMultiple);
    mcnDoCheckProgress->Reset();
    EnableControls();
  }
  return handled;
}

bool frmAdbConverter::ShowModal(const FolderItem& source, const FolderItem& destination) {
  mTask = std::make_shared<clsAdbConverter>();
  mTask->DestFile = destination;
  mTask->SourceFile = source;
  mcnPath->SetText(QStringLiteral("Converting File: ") + source.NativePath());
  const std::shared_ptr<clsAdbConverter> task = mTask;
  Window::ShowModal();
  task->Wait();
  if (!task->HasFatalErrors) return true;
  MessageStrings::MessageBoxAL(QStringLiteral("Due to errors converting the database this program will now quit."));
  StartWindows::QuitNow();
  return false;
}

void frmAdbConverter::Poll() {
  CheckProgress();
  EnableControls();
  if (!mTask->IsFinished) return;
  mcnDoCheckProgress->SetMode(Timer::ModeOff);
  if (mTask->HasFatalErrors) {
    MessageStrings::MessageBoxAL(QStringLiteral(
        "Your database could not be converted due to errors. Please copy the log and contact technical support."));
  } else if (mTask->HasErrors) {
    MessageStrings::MessageBoxAL(QStringLiteral(
        "Your database was converted but there were errors copying some of the data. This is most likely due to "
        "duplicate records and should not affect your use of the program."));
  } else {
    MessageStrings::MessageBoxAL(QStringLiteral(
        "Your database was successfully converted. Please click Continue in the database converter window."));
  }
}

void frmAdbConverter::CheckProgress() {
  const qint64 tableCount = mTask->TableCount;
  const qint64 recordCount = mTask->RecordCount;
  mcnProgress->setMaximum(int(tableCount));
  mcnProgress->setValue(int(mTask->TableIndex));
  mcnTableCount->SetText(tableCount > 0 ? QStringLiteral("Tables: %1 of %2").arg(mTask->TableIndex).arg(tableCount)
                                        : QStringLiteral("Tables: "));
  mcnRecordCount->SetText(recordCount > 0 ? QStringLiteral("Records: %1 of %2").arg(mTask->RecordIndex).arg(recordCount)
                                          : QStringLiteral("Records: "));
  mcnLog->SetText(mTask->GetLogForUser());
}

void frmAdbConverter::EnableControls() {
  const bool finished = mTask && mTask->IsFinished;
  mcnCancel->setEnabled(mTask && !mTask->CancelTask && !finished);
  mcnCopyLog->setEnabled(finished);
  mcnContinue->setEnabled(finished);
  if (finished) {
    mcnProgress->setMaximum(100);
    mcnProgress->setValue(100);
    mcnActivity->setVisible(false);
  }
}

void frmAdbConverter::cnCancel_Action() {
  mTask->CancelTask = true;
  EnableControls();
}

void frmAdbConverter::cnContinue_Action() {
  if (mTask && mTask->IsFinished) Close();
}

void frmAdbConverter::cnCopyLog_Action() { QGuiApplication::clipboard()->setText(mTask->GetLogForUser()); }
