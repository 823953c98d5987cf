#include "app/basMain_Main.h"

#include "core/VersionControl.h"

#include <QRandomGenerator>
#include <optional>

namespace basMain {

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

void Randomize() { mobjRandom.emplace(QRandomGenerator::securelySeeded()); }

double GetRandom() {
  if (mobjRandom) return mobjRandom->generateDouble();
  return QRandomGenerator::global()->generateDouble();
}

}  // namespace basMain
