#include "clients/clsUser.h"

#include <algorithm>
#include <utility>

#include "clients/clsUser_Columns.h"
#include "core/Globals.h"
#include "core/Universals.h"
#include "data/clsDatabase.h"

using clsUser_Columns::Column;
using clsUser_Columns::ColumnKind;

namespace {

// The value of a column as the importer's SQL writes it: flags as 1 and 0,
// the form every query of the clients compares with, reals with at least one
// decimal, dates as quoted SQL date-time text, no date as NULL.
QString Literal(const Column& column, const clsUser& user) {
  const QVariant value = column.mGet(user);
  switch (column.mKind) {
    case ColumnKind::Flag: return Globals::SqlLiteral(qint64(value.toBool() ? 1 : 0));
    case ColumnKind::Integer:
    case ColumnKind::Key: return Globals::SqlLiteral(value.toLongLong());
    case ColumnKind::Real: return Globals::SqlLiteral(value.toDouble());
    case ColumnKind::Date: {
      const NullableDate date = NullableDate::FromVariant(value);
      return date.IsNil() ? QStringLiteral("NULL") : Globals::SqlLiteral(date.ToVariant());
    }
    case ColumnKind::Text:
    case ColumnKind::PlainText: return Globals::SqlLiteral(value.toString());
  }
  return QStringLiteral("NULL");
}

}  // namespace

QString clsUser::SqlSave(clsDatabase& db, bool forUpdate) const {
  // The data columns in the byte order of their names, the key kept apart.
  std::vector<std::pair<QString, QString>> values;
  for (const Column& column : clsUser_Columns::RecordColumns()) {
    if (column.mKind != ColumnKind::Key) values.emplace_back(column.mName, Literal(column, *this));
  }
  // A new client's transfer identifier is set once it is imported; an update
  // leaves it alone, so that the next import of the file finds the client.
  if (!forUpdate) values.emplace_back(QStringLiteral("TransferID"), QStringLiteral("NULL"));
  std::sort(values.begin(), values.end());
  const QString id = QString::number(UserID);

  QStringList parts;
  if (forUpdate) {
    for (const auto& [name, literal] : values) parts << u'"' + name + QStringLiteral("\" = ") + literal;
    return QStringLiteral("UPDATE \"User\" SET ") + parts.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE \"UserID\" = ") + id + QStringLiteral("; ");
  }
  QStringList names;
  for (const auto& [name, literal] : values) {
    names << u'"' + name + u'"';
    parts << literal;
  }
  const QString weightRow = db.BodyCompositionAdd_RawSql(
      UserID, NullableDate::Now(), basMain::SiteMethodEnum::WeightOnly, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Weight());
  return QStringLiteral("INSERT INTO \"User\" (") + names.join(QStringLiteral(", ")) +
         QStringLiteral(", \"UserID\") VALUES ( ") + parts.join(QStringLiteral(", ")) + QStringLiteral(", ") + id +
         QStringLiteral("); ") + weightRow;
}

qint64 clsUser::NextAvailableId(clsDatabase& db) {
  try {
    const std::shared_ptr<Database> connection = db.Connection();
    if (!connection) return -1;
    const RecordSetRef rows = connection->SQLSelect(QStringLiteral("select max(UserID) from User"));
    if (!rows || connection->Error()) return -1;
    if (rows->Eof()) return 0;
    const qint64 largest = rows->IdxField(1).IntegerValue();
    rows->Close();
    return std::max<qint64>(1, largest + 1);
  } catch (...) {
    // Callers tell a failure by the negative answer.
    return -1;
  }
}

void clsUser::NameFromId(clsDatabase& db, qint64 userID, QString& firstName, QString& lastName) {
  const std::shared_ptr<Database> connection = db.Connection();
  if (!connection) Universals::ThrowErrorKX({QStringLiteral("No database connection.")});
  const RecordSetRef rows =
      connection->SQLSelect(QStringLiteral("select FirstName, LastName from User where UserID = ") +
                            VarTypes::ToStringCode(userID) + QStringLiteral("; "));
  if (!rows || connection->Error()) {
    Universals::ThrowErrorKX({QStringLiteral("Database error: ") + connection->ErrorMessage()});
  }
  if (rows->Eof()) Universals::ThrowError(0, QStringLiteral("UserID not found."));
  firstName = rows->IdxField(1).StringValue();
  lastName = rows->IdxField(2).StringValue();
  rows->Close();
}
