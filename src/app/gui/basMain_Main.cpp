#include "app/gui/basMain_Main.h"

#include "app/basMain.h"
#include "app/clsAppManager.h"
#include "app/gui/App.h"
#include "app/gui/Features.h"
#include "app/gui/basMain_Windows.h"
#include "core/VersionControl.h"
#include "core/clsRegistry.h"
#include "framework/gui/Window.h"
#include "maintenance/MaintenanceServices.h"

#include <QRandomGenerator>
#include <optional>

namespace basMain {

std::shared_ptr<clsRegistry> mobjVTRegistry;
std::shared_ptr<clsAppManager> mobjAppManager;
std::shared_ptr<mudtAdminUser> mobjAdmin;

namespace {
VersionEnum mlngVersion = VersionEnum::None;
bool mbolTanita = false;
std::optional<QRandomGenerator> mobjRandom;
}  // namespace

VersionEnum VersionAL() { return mlngVersion; }
bool Tanita() { return mbolTanita; }
bool ShowScheduler() { return false; }
bool Admin() { return false; }

void SetEditionFromTier() {
  mbolTanita = false;
  switch (VersionControl::ProductTier()) {
    case 1:
      mlngVersion = VersionEnum::Tier1;
      mbolTanita = true;
      break;
    case 2: mlngVersion = VersionEnum::Tier2; break;
    case 3: mlngVersion = VersionEnum::Tier3; break;
    default: break;
  }
}

bool Main() {
  SetEditionFromTier();

  mobjVTRegistry = std::make_shared<clsRegistry>();
  SetRegistry(mobjVTRegistry);
  mobjVTRegistry->LoadPreferences();
  App::VerifyClientId();
  mobjVTRegistry->Update();

  // Installed before it opens: the checks that run while it opens, some on
  // worker threads, reach the database through ALDB.
  mobjAppManager = std::make_shared<clsAppManager>();
  SetAppManager(mobjAppManager.get());
  if (!mobjAppManager->Open()) return false;

  Features::CreateReportBuilder();
  mobjAdmin = std::make_shared<mudtAdminUser>();
  Randomize();
  // Only edition 1 has program logins; it prunes their history and loads them.
  const qint64 logins = VersionAL() == VersionEnum::Tier1 ? Features::LoadProgramLogins() : 0;

  Window* first = nullptr;
  if (logins > 0) {
    first = Features::NewfrmLogin();
    // With program logins nobody gets past start-up without the login window.
    if (first == nullptr) return false;
  } else if (VersionAL() == VersionEnum::Tier1) {
    first = Features::NewfrmMainMenu();
  } else {
    first = Features::NewfrmMainMenuClient();
  }
  if (first == nullptr) {
    OpenfrmToolbar();  // no start window: on to what closing one opens
    return true;
  }
  const std::shared_ptr<mudtAdminUser> nobody = mobjAdmin;
  // Whole passes of the meal checks over a big file (its first start after
  // an upgrade) wait until the user sees the first window, which their
  // progress window then hands back.
  first->AfterFirstPaint([first] {
    clsDatabase* database = nullptr;
    try {
      database = basMain::ALDB();
    } catch (const NilObjectException&) {
      // No database open: there is nothing to check.
    }
    if (database != nullptr) MaintenanceServices::Current().PostLaunchMealCheck_ShowModal(*database);
    first->activateWindow();
  });
  // A start window leaves the menus usable beside it (each saying why when it
  // cannot work there); nobody gets past the login window.
  first->ShowModal();
  // A login window closed without a valid login (Cancel, or closed by the
  // system) leaves nobody logged in: the program does not go on.
  return logins == 0 || mobjAdmin != nobody;
}

void KillObjects() {
  SetUser(nullptr);
  SetAppManager(nullptr);
  mobjAppManager.reset();
  SetRegistry(nullptr);
  mobjVTRegistry.reset();
  Features::ReleaseReportBuilder();
}

void Randomize() { mobjRandom.emplace(QRandomGenerator::securelySeeded()); }

double GetRandom() {
  if (mobjRandom) return mobjRandom->generateDouble();
  return QRandomGenerator::global()->generateDouble();
}

}  // namespace basMain
