#include "maintenance/UpkeepSql.h"

#include "core/Universals.h"
#include "data/clsDatabase.h"

namespace UpkeepSql {

Database& Open(clsDatabase& database) {
  const std::shared_ptr<Database> connection = database.Connection();
  if (!connection) Universals::ThrowError(-1, QStringLiteral("No database open"));
  return *connection;
}

void Execute(clsDatabase& database, const QString& sql) {
  Open(database).SQLExecute(sql);
  database.SqlErrorCheck(true);
}

}  // namespace UpkeepSql
