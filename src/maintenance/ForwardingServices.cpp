#include "maintenance/ForwardingServices.h"

void ForwardingServices::Patch_PrimaryKeys(clsDatabase& database, const Dictionary& tables) {
  Others().Patch_PrimaryKeys(database, tables);
}
qint64 ForwardingServices::DuplicateCountEstimate() { return Others().DuplicateCountEstimate(); }
bool ForwardingServices::UserDatabaseDedupe_DisplayModal() { return Others().UserDatabaseDedupe_DisplayModal(); }
std::optional<RuntimeException> ForwardingServices::DatabaseDeduplicator_ShowModal() {
  return Others().DatabaseDeduplicator_ShowModal();
}
bool ForwardingServices::UserDatabaseUpdate_DisplayModal() { return Others().UserDatabaseUpdate_DisplayModal(); }
std::optional<RuntimeException> ForwardingServices::DatabaseUpdater_ShowModal() {
  return Others().DatabaseUpdater_ShowModal();
}
void ForwardingServices::HealthCheckRunning_ShowModal() { Others().HealthCheckRunning_ShowModal(); }
void ForwardingServices::PostLaunchMealCheck_ShowModal() { Others().PostLaunchMealCheck_ShowModal(); }
void ForwardingServices::PostImportCheck_ShowModal() { Others().PostImportCheck_ShowModal(); }
qint64 ForwardingServices::UserDatabaseLocationError_ShowModal(std::optional<FolderItem>& file,
                                                               std::optional<FolderItem>& source) {
  return Others().UserDatabaseLocationError_ShowModal(file, source);
}
bool ForwardingServices::AdbConverter_ShowModal(const FolderItem& source, const FolderItem& target) {
  return Others().AdbConverter_ShowModal(source, target);
}
qint64 ForwardingServices::AdbImportNotice_ShowModal(const std::optional<FolderItem>& file,
                                                     std::optional<FolderItem>& sourceDataFile) {
  return Others().AdbImportNotice_ShowModal(file, sourceDataFile);
}
bool ForwardingServices::RestoreDatabase_ShowModal() { return Others().RestoreDatabase_ShowModal(); }
