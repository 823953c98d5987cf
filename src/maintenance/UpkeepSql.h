#pragma once

#include <QString>

class Database;
class clsDatabase;

// What the repairs and patches share for running their statements.
namespace UpkeepSql {

// The connection of the data-access object; -1 "No database open" without one.
Database& Open(clsDatabase& database);
// Runs one statement of the caller's transaction; a failure rolls the whole
// transaction back and is raised with the database's code and message.
void Execute(clsDatabase& database, const QString& sql);

}  // namespace UpkeepSql
