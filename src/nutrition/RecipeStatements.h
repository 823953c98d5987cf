#pragma once

#include "framework/Database.h"

#include <QString>
#include <QVariantList>

class clsDatabase;

// The statements of the recipe classes, run on the data-access object's
// connection by its rules: a select is verified, a write is committed at
// once unless a nested transaction is open, and a failed write rolls back
// and raises the database's code and message.
namespace RecipeStatements {

// The rows of the select; the connection's error raised.
RecordSetRef Select(clsDatabase& db, const QString& sql);
// The row of a select by key, possibly none; the connection's error raised.
RecordSetRef SelectRow(Database& connection, const QString& sql);
// Raises 0 "Record not found." when the row of a select by key is missing
// (closing it); returns it otherwise.
RecordSetRef RequireRow(RecordSetRef row);
// Whether the select by key found its row; closes it.
bool HasRow(const RecordSetRef& row);

// One write with its values bound to the "?" placeholders in order.
void Write(clsDatabase& db, const QString& sql, const QVariantList& values);

// The first column of the select's first row plus 1, for a select of the
// largest key; 1 for an empty table, without a database and on any failure.
qint64 NextKey(clsDatabase& db, const QString& maxSql);

}  // namespace RecipeStatements
