#include "maintenance/gui/UpkeepWindows.h"

#include "core/Universals.h"
#include "data/clsDatabase.h"
#include "maintenance/DatabaseRepairs.h"
#include "maintenance/FoodDeduplication.h"
#include "maintenance/UpkeepTask.h"
#include "maintenance/gui/UpkeepProgressWindow.h"
#include "maintenance/gui/UpkeepQuestion.h"

namespace {

std::optional<RuntimeException> RunModal(UpkeepProgressWindow* window) {
  const std::shared_ptr<UpkeepTask> task = window->SharedTask();
  window->ShowModal();
  task->Wait();
  return task->TaskError;
}

}  // namespace

void UpkeepWindows::Patch_PrimaryKeys(clsDatabase& database, const Dictionary& tables) {
  DatabaseRepairs::Patch_PrimaryKeys(database, tables);
}

qint64 UpkeepWindows::DuplicateCountEstimate(clsDatabase& database) {
  const std::shared_ptr<Database> connection = database.Connection();
  if (!connection) Universals::ThrowError(-1, QStringLiteral("No database open"));
  return FoodDeduplication::DuplicateCountEstimate(*connection);
}

bool UpkeepWindows::UserDatabaseDedupe_DisplayModal() { return frmUserDatabaseDedupe::DisplayModal(); }

std::optional<RuntimeException> UpkeepWindows::DatabaseDeduplicator_ShowModal(clsDatabase& database) {
  return RunModal(new frmDatabaseDeduplicator(database));
}

bool UpkeepWindows::UserDatabaseUpdate_DisplayModal() { return frmUserDatabaseUpdate::DisplayModal(); }

std::optional<RuntimeException> UpkeepWindows::DatabaseUpdater_ShowModal(clsDatabase& database,
                                                                         const FolderItem& source) {
  return RunModal(new frmDatabaseUpdater(database, source));
}

void UpkeepWindows::Install() {
  std::shared_ptr<iMaintenanceServices> others = MaintenanceServices::Install(nullptr);
  MaintenanceServices::Install(std::make_shared<UpkeepWindows>(std::move(others)));
}
