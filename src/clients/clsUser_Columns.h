#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "framework/Database.h"

class clsUser;

// The columns of a [User] row and how each maps to the client record. One
// table serves loading, storing and the importer's SQL, so that the three
// can never disagree on a column.
namespace clsUser_Columns {

enum class ColumnKind {
  Text,       // text, trimmed when loaded
  PlainText,  // text loaded as stored
  Integer,
  Real,
  Flag,  // stored 1 or 0; loaded from 1/0 or 'true'/'false'
  Date,  // none is stored as NULL
  Key,   // UserID
};

struct Column {
  QString mName;
  ColumnKind mKind;
  QVariant (*mGet)(const clsUser& user);  // the value to store: QString, qint64, double, bool or a date
  void (*mSet)(clsUser& user, const DatabaseField& field);
};

// Every column of [User] but TransferID, in the schema's order, UserID first.
const std::vector<Column>& RecordColumns();

}  // namespace clsUser_Columns
