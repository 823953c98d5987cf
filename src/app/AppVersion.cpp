#include "app/AppVersion.h"

#include "BuildConfig.h"
#include "app/clsVersionCheck.h"
#include "app/frmNewVersionNotice.h"
#include "core/MessageStrings.h"
#include "core/VarTypes.h"
#include "framework/Timer.h"

#include <QStringList>

AppVersion::~AppVersion() = default;

AppVersion::Numbers AppVersion::Running() {
  return {ALIMORA_VERSION_MAJOR, ALIMORA_VERSION_MINOR, ALIMORA_VERSION_PATCH, ALIMORA_VERSION_STAGE,
          ALIMORA_NON_RELEASE_VERSION};
}

QString AppVersion::VersionString() { return VersionString(Running()); }

QString AppVersion::VersionString(const Numbers& version) {
  QStringList parts{VarTypes::ToStringLocale(version.Major), VarTypes::ToStringLocale(version.Minor),
                    VarTypes::ToStringLocale(version.Bug)};
  if (version.Stage != 3) {
    QString stage;
    switch (version.Stage) {
      case 0: stage = QStringLiteral("d"); break;
      case 1: stage = QStringLiteral("a"); break;
      case 2: stage = QStringLiteral("b"); break;
      default: break;
    }
    parts.append(stage + VarTypes::ToStringLocale(version.NonRelease));
  }
  return parts.join(u'.');
}

qint64 AppVersion::VersionCompare(const QString& other) { return VersionCompare(Running(), other); }

qint64 AppVersion::VersionCompare(const Numbers& running, const QString& other) {
  const QStringList parts = other.split(u'.');
  const qint64 mine[3] = {running.Major, running.Minor, running.Bug};
  for (int i = 0; i < 3; ++i) {
    const qint64 theirs = i < parts.size() ? VarTypes::ToIntegerCode(parts[i]) : 0;
    if (mine[i] < theirs) return -1;
    if (mine[i] > theirs) return 1;
  }
  return 0;
}

bool AppVersion::VersionEqual(const QString& other) {
  return other.compare(VersionString(), Qt::CaseInsensitive) == 0;
}

QString AppVersion::BitArchitecture() { return QStringLiteral("64-bit"); }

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
