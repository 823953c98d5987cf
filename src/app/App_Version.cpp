// The program's version text and the update check. The update check comes
// with its own part of the program; until then no automatic check is made
// and a check on request says it is not there.
#include "app/App.h"

#include "app/Features.h"
#include "BuildConfig.h"

QString App::VersionString() { return QStringLiteral(ALIMORA_VERSION); }

void App::VersionCheck(bool automatic) {
  if (!automatic) Features::NotAvailable(QStringLiteral("Check For Updates"));
}

void App::VersionCheckSetupTimer() {}

bool App::GetAutoCheck() { return false; }
