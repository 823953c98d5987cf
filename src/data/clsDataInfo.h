#pragma once

#include "framework/Database.h"
#include "framework/NullableDate.h"

#include <QString>

class clsDatabase;

// Named facts of the database itself, in its table DataInfo (one row per
// Name, matched exactly; every Value is text). Shared operations only, each
// on the connection of the data-access object given.
class clsDataInfo {
public:
  clsDataInfo() = delete;

  // The RecordId for a new row: one more than the largest in use (1 on an
  // empty table); 0 when it cannot be read. Never raises.
  static qint64 NextAvailableId(clsDatabase& database);

  // The record set on the row of that Name; none when there is no such row.
  // Raises -1 "No database open" without a connection and the database's
  // error when the select fails.
  static RecordSetRef LoadRecordByName(clsDatabase& database, const QString& name);

  // Whether a row of that Name exists, whatever its Value. Raises like
  // LoadRecordByName.
  static bool HasValue(clsDatabase& database, const QString& name);

  // The Value of the row with that Name; empty text when there is none or it
  // is NULL. Raises like LoadRecordByName.
  static QString LoadValue(clsDatabase& database, const QString& name);

  // The Value read as a number in the Code form and truncated toward zero
  // ("12.7" gives 12); the default when the row is missing, the Value is not
  // a number, or anything fails on the way (no database included).
  static qint64 LoadValueInteger(clsDatabase& database, const QString& name, qint64 defaultValue);

  // Sets the Value of the row with that Name, or adds the row with the next
  // free RecordId, by the data-access object's rules: committed at once, or
  // with the caller's nested transaction when one is open. Raises like
  // LoadRecordByName; a failed write is rolled back and raised.
  static void StoreValue(clsDatabase& database, const QString& name, const QString& value);
  // The date as SQL date-time text; a Nil date raises the nil-object error.
  static void StoreValue(clsDatabase& database, const QString& name, const NullableDate& value);

  // Removes the row of that Name, when there is one, and commits as
  // StoreValue does. Raises like StoreValue.
  static void DeleteValue(clsDatabase& database, const QString& name);
};
