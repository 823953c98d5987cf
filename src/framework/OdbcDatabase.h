#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

// A read-only connection to a database through the system's ODBC driver
// manager: the tables, their columns with the driver's data types, and the
// rows of a select read value by value.
class OdbcDatabase {
public:
  struct Column {
    QString Name;
    // The driver's SQL data type (SQL_INTEGER, SQL_VARCHAR, ...).
    qint64 DataType = 0;
  };

  // The rows of one select, read forward.
  class Rows {
  public:
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    // Moves to the next row; false after the last or on an error.
    bool Next();
    // The value of a column (from 1) of the current row, read as the kind
    // of its data type: a 64-bit integer, a double, text, a date and time
    // or a Boolean. A NULL reads as a null QVariant. A failed read raises.
    QVariant Value(qint64 column, qint64 dataType);
    QString ErrorMessage() const { return mError; }

  private:
    friend class OdbcDatabase;
    explicit Rows(void* statement) : mStatement(statement) {}
    void* mStatement = nullptr;
    QString mError;
  };

  OdbcDatabase();
  ~OdbcDatabase();
  OdbcDatabase(const OdbcDatabase&) = delete;
  OdbcDatabase& operator=(const OdbcDatabase&) = delete;

  // Connects with the full connection string; false with the driver
  // manager's error on failure.
  bool Connect(const QString& connectionString);
  void Close();
  bool IsConnected() const { return mConnection != nullptr; }

  qint64 ErrorCode() const { return mErrorCode; }
  QString ErrorMessage() const { return mErrorMessage; }

  // The names of the tables (user tables only), in the driver's order.
  QList<QString> Tables();
  // The columns of a table in their order.
  QList<Column> Columns(const QString& table);
  // Runs a select; none with the error set when it fails.
  std::unique_ptr<Rows> Select(const QString& sql);
  // The name quoted as the driver quotes identifiers.
  QString QuoteName(const QString& name);

  // A value for a connection string attribute; none for a value holding
  // ";", "{" or "}", which would end the attribute or start another. (The
  // Access and SQLite drivers take values literally and do not strip the
  // braces that ODBC allows around a value, so braces cannot carry them.)
  static std::optional<QString> AttributeValue(const QString& value);

private:
  void TakeError(qint16 handleType, void* handle);
  void* NewStatement();

  void* mEnvironment = nullptr;
  void* mConnection = nullptr;
  qint64 mErrorCode = 0;
  QString mErrorMessage;
};
