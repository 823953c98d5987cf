#include "app/gui/AppVersion.h"

#include "app/clsVersionCheck.h"
#include "app/gui/frmNewVersionNotice.h"
#include "core/MessageStrings.h"
#include "framework/Timer.h"

AppVersion::~AppVersion() = default;

void AppVersion::VersionCheck(bool automatic) {
  if (clsVersionCheck::BackupUrl().isEmpty()) {
    // No update service is set up for this installation: nothing to ask.
    if (!automatic) MessageStrings::MessageBoxAL(clsVersionCheck::NotConfiguredText());
    return;
  }
  const std::shared_ptr<clsVersionCheck> check = clsVersionCheck::Download();
  if (!check) {
    if (!automatic) {
      MessageStrings::MessageBoxAL(QStringLiteral(
          "The lastest version information could not be downloaded. Please verify that your Internet connection is "
          "working properly and try again later."));
    }
    return;
  }
  if (automatic && !check->GetNotifyUser()) return;
  if (!check->GetNotifyUser()) {
    MessageStrings::MessageBoxAL(QStringLiteral("There are no updates available at this time."));
    return;
  }
  auto* notice = new frmNewVersionNotice;
  notice->ShowModal(check);
}

void AppVersion::VersionCheckSetupTimer() {
  VersionCheckTimer = std::make_unique<Timer>();
  VersionCheckTimer->SetPeriod(kAutoCheckDelayMs);
  QObject::connect(VersionCheckTimer.get(), &Timer::Action, [this](Timer*) { VersionCheckHandler(); });
  VersionCheckTimer->SetMode(Timer::ModeSingle);
}

void AppVersion::VersionCheckHandler() {
  if (clsVersionCheck::GetAutoCheck()) VersionCheck(true);
}
