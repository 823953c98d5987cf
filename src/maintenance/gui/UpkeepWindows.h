#pragma once

#include "maintenance/MaintenanceServices.h"

#include <memory>

// The upkeep of the database at start-up: the primary-key repair, the
// duplicate-food merge and the food content update with their windows.
// Every other service goes to the services installed before these.
class UpkeepWindows : public iMaintenanceServices {
public:
  explicit UpkeepWindows(std::shared_ptr<iMaintenanceServices> others);

  void Patch_PrimaryKeys(clsDatabase& database, const Dictionary& tables) override;
  qint64 DuplicateCountEstimate() override;
  bool UserDatabaseDedupe_DisplayModal() override;
  std::optional<RuntimeException> DatabaseDeduplicator_ShowModal() override;
  bool UserDatabaseUpdate_DisplayModal() override;
  std::optional<RuntimeException> DatabaseUpdater_ShowModal() override;
  void HealthCheckRunning_ShowModal() override;
  qint64 UserDatabaseLocationError_ShowModal(std::optional<FolderItem>& file,
                                             std::optional<FolderItem>& source) override;
  bool AdbConverter_ShowModal(const FolderItem& source, const FolderItem& target) override;
  qint64 AdbImportNotice_ShowModal(const std::optional<FolderItem>& file,
                                   std::optional<FolderItem>& sourceDataFile) override;

  // Installs these over whatever services are installed now.
  static void Install();

private:
  iMaintenanceServices& Others() { return mOthers ? *mOthers : MaintenanceServices::Absent(); }

  std::shared_ptr<iMaintenanceServices> mOthers;
};
