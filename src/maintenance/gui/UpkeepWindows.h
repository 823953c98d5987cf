#pragma once

#include "maintenance/ForwardingServices.h"

// The upkeep of the database at start-up: the primary-key repair, the
// duplicate-food merge and the food content update with their windows.
// Every other service goes to the services installed before these.
class UpkeepWindows : public ForwardingServices {
public:
  using ForwardingServices::ForwardingServices;

  void Patch_PrimaryKeys(clsDatabase& database, const Dictionary& tables) override;
  qint64 DuplicateCountEstimate(clsDatabase& database) override;
  bool UserDatabaseDedupe_DisplayModal() override;
  std::optional<RuntimeException> DatabaseDeduplicator_ShowModal(clsDatabase& database) override;
  bool UserDatabaseUpdate_DisplayModal() override;
  std::optional<RuntimeException> DatabaseUpdater_ShowModal(clsDatabase& database, const FolderItem& source) override;

  // Installs these over whatever services are installed now.
  static void Install();
};
