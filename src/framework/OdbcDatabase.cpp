#include "framework/OdbcDatabase.h"

#include "core/RuntimeException.h"

#include <QDateTime>

#include <sql.h>
#include <sqlext.h>

namespace {

bool Succeeded(SQLRETURN result) { return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO; }

// The first diagnostic record of a handle: its native error and text.
std::pair<qint64, QString> Diagnostic(SQLSMALLINT handleType, SQLHANDLE handle) {
  SQLCHAR state[8] = {};
  SQLINTEGER native = 0;
  SQLCHAR text[1024] = {};
  SQLSMALLINT length = 0;
  if (handle == nullptr ||
      !Succeeded(SQLGetDiagRec(handleType, handle, 1, state, &native, text, sizeof text, &length))) {
    return {-1, QStringLiteral("The ODBC driver reported an error without details.")};
  }
  const QString message = QString::fromUtf8(reinterpret_cast<const char*>(text));
  return {native != 0 ? native : -1,
          QString::fromLatin1(reinterpret_cast<const char*>(state)) + QStringLiteral(": ") + message};
}

// Text of a column read in pieces, since its length is not known ahead.
std::optional<QString> ReadText(SQLHSTMT statement, SQLUSMALLINT column) {
  QByteArray bytes;
  char buffer[4096];
  for (;;) {
    SQLLEN available = 0;
    const SQLRETURN result = SQLGetData(statement, column, SQL_C_CHAR, buffer, sizeof buffer, &available);
    if (result == SQL_NO_DATA) break;
    if (!Succeeded(result)) return std::nullopt;
    if (available == SQL_NULL_DATA) return QString();
    const qsizetype chunk =
        (available == SQL_NO_TOTAL || available >= SQLLEN(sizeof buffer)) ? qsizetype(sizeof buffer - 1) : available;
    bytes.append(buffer, chunk);
    if (result == SQL_SUCCESS) break;
  }
  return QString::fromUtf8(bytes);
}

}  // namespace

OdbcDatabase::Rows::~Rows() {
  if (mStatement != nullptr) SQLFreeHandle(SQL_HANDLE_STMT, mStatement);
}

bool OdbcDatabase::Rows::Next() {
  const SQLRETURN result = SQLFetch(mStatement);
  if (Succeeded(result)) return true;
  if (result != SQL_NO_DATA) mError = Diagnostic(SQL_HANDLE_STMT, mStatement).second;
  return false;
}

QVariant OdbcDatabase::Rows::Value(qint64 column, qint64 dataType) {
  const auto index = SQLUSMALLINT(column);
  SQLLEN indicator = 0;
  switch (dataType) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT: {
      SQLBIGINT value = 0;
      if (!Succeeded(SQLGetData(mStatement, index, SQL_C_SBIGINT, &value, 0, &indicator))) break;
      if (indicator == SQL_NULL_DATA) return QVariant();
      if (dataType == SQL_BIT) return QVariant(value != 0);
      return QVariant(qint64(value));
    }
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC: {
      SQLDOUBLE value = 0;
      if (!Succeeded(SQLGetData(mStatement, index, SQL_C_DOUBLE, &value, 0, &indicator))) break;
      if (indicator == SQL_NULL_DATA) return QVariant();
      return QVariant(double(value));
    }
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP: {
      SQL_TIMESTAMP_STRUCT value = {};
      if (!Succeeded(SQLGetData(mStatement, index, SQL_C_TYPE_TIMESTAMP, &value, sizeof value, &indicator))) break;
      if (indicator == SQL_NULL_DATA) return QVariant();
      return QVariant(
          QDateTime(QDate(value.year, value.month, value.day), QTime(value.hour, value.minute, value.second)));
    }
    default: {
      const std::optional<QString> text = ReadText(mStatement, index);
      if (!text) break;
      if (text->isNull()) return QVariant();
      return QVariant(*text);
    }
  }
  mError = Diagnostic(SQL_HANDLE_STMT, mStatement).second;
  throw RuntimeException(-1, mError);
}

OdbcDatabase::OdbcDatabase() = default;

OdbcDatabase::~OdbcDatabase() { Close(); }

bool OdbcDatabase::Connect(const QString& connectionString) {
  Close();
  if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &mEnvironment))) {
    mEnvironment = nullptr;
    mErrorCode = -1;
    mErrorMessage = QStringLiteral("The ODBC driver manager could not be started.");
    return false;
  }
  SQLSetEnvAttr(mEnvironment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!Succeeded(SQLAllocHandle(SQL_HANDLE_DBC, mEnvironment, &mConnection))) {
    TakeError(SQL_HANDLE_ENV, mEnvironment);
    mConnection = nullptr;
    Close();
    return false;
  }
  QByteArray text = connectionString.toUtf8();
  SQLCHAR out[1024] = {};
  SQLSMALLINT outLength = 0;
  const SQLRETURN result = SQLDriverConnect(mConnection, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                            SQLSMALLINT(text.size()), out, sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
  if (!Succeeded(result)) {
    TakeError(SQL_HANDLE_DBC, mConnection);
    SQLFreeHandle(SQL_HANDLE_DBC, mConnection);
    mConnection = nullptr;
    Close();
    return false;
  }
  mErrorCode = 0;
  mErrorMessage.clear();
  return true;
}

void OdbcDatabase::Close() {
  if (mConnection != nullptr) {
    SQLDisconnect(mConnection);
    SQLFreeHandle(SQL_HANDLE_DBC, mConnection);
    mConnection = nullptr;
  }
  if (mEnvironment != nullptr) {
    SQLFreeHandle(SQL_HANDLE_ENV, mEnvironment);
    mEnvironment = nullptr;
  }
}

void OdbcDatabase::TakeError(qint16 handleType, void* handle) {
  const auto [code, message] = Diagnostic(handleType, handle);
  mErrorCode = code;
  mErrorMessage = message;
}

void* OdbcDatabase::NewStatement() {
  SQLHSTMT statement = nullptr;
  if (mConnection == nullptr) {
    mErrorCode = -1;
    mErrorMessage = QStringLiteral("Not connected.");
    return nullptr;
  }
  if (!Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, mConnection, &statement))) {
    TakeError(SQL_HANDLE_DBC, mConnection);
    return nullptr;
  }
  return statement;
}

QList<QString> OdbcDatabase::Tables() {
  QList<QString> names;
  SQLHSTMT statement = NewStatement();
  if (statement == nullptr) return names;
  Rows rows(statement);
  SQLCHAR type[] = "TABLE";
  if (!Succeeded(SQLTables(statement, nullptr, 0, nullptr, 0, nullptr, 0, type, SQL_NTS))) {
    TakeError(SQL_HANDLE_STMT, statement);
    return names;
  }
  while (rows.Next()) names.append(rows.Value(3, SQL_VARCHAR).toString());
  return names;
}

QList<OdbcDatabase::Column> OdbcDatabase::Columns(const QString& table) {
  QList<Column> columns;
  SQLHSTMT statement = NewStatement();
  if (statement == nullptr) return columns;
  Rows rows(statement);
  QByteArray name = table.toUtf8();
  if (!Succeeded(SQLColumns(statement, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(name.data()),
                            SQLSMALLINT(name.size()), nullptr, 0))) {
    TakeError(SQL_HANDLE_STMT, statement);
    return columns;
  }
  // COLUMN_NAME is the fourth column of the listing, DATA_TYPE the fifth.
  while (rows.Next()) columns.append({rows.Value(4, SQL_VARCHAR).toString(), rows.Value(5, SQL_INTEGER).toLongLong()});
  return columns;
}

std::unique_ptr<OdbcDatabase::Rows> OdbcDatabase::Select(const QString& sql) {
  SQLHSTMT statement = NewStatement();
  if (statement == nullptr) return nullptr;
  std::unique_ptr<Rows> rows(new Rows(statement));
  QByteArray text = sql.toUtf8();
  if (!Succeeded(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size())))) {
    TakeError(SQL_HANDLE_STMT, statement);
    return nullptr;
  }
  return rows;
}

QString OdbcDatabase::QuoteName(const QString& name) {
  QString quote = QStringLiteral("\"");
  if (mConnection != nullptr) {
    SQLCHAR text[8] = {};
    SQLSMALLINT length = 0;
    if (Succeeded(SQLGetInfo(mConnection, SQL_IDENTIFIER_QUOTE_CHAR, text, sizeof text, &length))) {
      const QString reported = QString::fromLatin1(reinterpret_cast<const char*>(text)).trimmed();
      if (!reported.isEmpty()) quote = reported;
    }
  }
  QString inner = name;
  inner.replace(quote, quote + quote);
  return quote + inner + quote;
}

std::optional<QString> OdbcDatabase::AttributeValue(const QString& value) {
  if (value.contains(u';') || value.contains(u'{') || value.contains(u'}')) return std::nullopt;
  return value;
}
