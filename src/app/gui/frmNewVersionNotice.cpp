#include "app/gui/frmNewVersionNotice.h"

#include "app/clsVersionCheck.h"
#include "core/MessageStrings.h"
#include "framework/Screens.h"
#include "framework/SystemShell.h"
#include "framework/gui/Label.h"
#include "ui/xPushButton.h"

frmNewVersionNotice::frmNewVersionNotice() : Window(FrameMovableModal) {
  SetTitle(QStringLiteral("Alimora Update"));
  SetHasCloseButton(false);
  SetResizeable(false);
  SetBounds(0, 0, 600, 162);

  Label1 = NewControl<Label>(this, QStringLiteral("Label1"), 20, 14, 560, 94);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->SetText(QStringLiteral(
      "A new version of Alimora is available. If you would like to download and install this update, please click "
      "\"Download Update\" below. You can change your version check preferences by selecting Display Options in the "
      "File menu."));

  cnUpdate = NewControl<xPushButton>(this, QStringLiteral("cnUpdate"), 420, 120, 160, 24);
  cnUpdate->SetCaption(QStringLiteral("Download Update"));
  cnRemindLater = NewControl<xPushButton>(this, QStringLiteral("cnRemindLater"), 248, 120, 160, 24);
  cnRemindLater->SetCaption(QStringLiteral("Remind Me Later"));
  cnSkipVersion = NewControl<xPushButton>(this, QStringLiteral("cnSkipVersion"), 20, 120, 160, 24);
  cnSkipVersion->SetCaption(QStringLiteral("Skip This Version"));

  connect(cnUpdate, &QPushButton::clicked, this, [this] { cnUpdate_Action(); });
  connect(cnRemindLater, &QPushButton::clicked, this, [this] { cnRemindLater_Action(); });
  connect(cnSkipVersion, &QPushButton::clicked, this, [this] { cnSkipVersion_Action(); });
}

frmNewVersionNotice::~frmNewVersionNotice() = default;

void frmNewVersionNotice::Event_Open() {
  // Centred on the main screen.
  if (Screens::Count() > 0) {
    const QRect area = Screens::At(0).mAvailable;
    SetLeft(area.left() + (area.width() - Width()) / 2);
    SetTop(area.top() + (area.height() - Height()) / 2);
  }
}

void frmNewVersionNotice::ShowModal(std::shared_ptr<clsVersionCheck> check) {
  Version = std::move(check);
  Window::ShowModal();
}

void frmNewVersionNotice::cnUpdate_Action() {
  QString address = Version ? Version->DownloadUrl() : QString();
  if (address.isEmpty()) address = clsVersionCheck::BackupUrl();
  SystemShell::ShowURL(address);
  clsVersionCheck::DelayNoticeByDays(1);
  Close();
}

void frmNewVersionNotice::cnRemindLater_Action() {
  clsVersionCheck::DelayNoticeByDays(7);
  MessageStrings::MessageBoxAL(QStringLiteral("You will be notified about this update again in one week."));
  Close();
}

void frmNewVersionNotice::cnSkipVersion_Action() {
  if (Version) Version->SkipThisVersion();
  Close();
}
