#pragma once

#include <QString>

class clsDatabase;

// Named facts of the database itself, in its table DataInfo (one row per
// Name, matched exactly). Shared operations only. Each works on the open
// data-access object, or on the one given.
class clsDataInfo {
public:
  clsDataInfo() = delete;

  // The Value of the row with that Name; empty text when there is none.
  // Raises -1 "No database open" without a connection and the database's
  // error when the select fails.
  static QString LoadValue(const QString& name);
  static QString LoadValue(clsDatabase& database, const QString& name);

  // Sets the Value of the row with that Name, or adds the row with the next
  // free RecordId, and commits the connection at once. Raises like LoadValue.
  static void StoreValue(const QString& name, const QString& value);
  static void StoreValue(clsDatabase& database, const QString& name, const QString& value);
};
