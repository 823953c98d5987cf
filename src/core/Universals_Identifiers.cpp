#include "core/Universals_Identifiers.h"

#include "core/RuntimeException.h"

#include <memory>
#include <sqlite3.h>

namespace Universals {
namespace {

[[noreturn]] void Fail(sqlite3* db, int code) {
  const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
  throw RuntimeException(code, QStringLiteral("A new GUID could not be made: %1").arg(message));
}

}  // namespace

QString NewGuid(const QString& separator) {
  // A private in-memory database makes the random bytes; it shares nothing
  // with the data layer, so any thread may call this.
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
  if (code != SQLITE_OK) Fail(raw, code);

  // The separator is bound, never spliced into the statement. The variant
  // digit takes the low two bits of a random number (its absolute value
  // overflows for the smallest integer).
  static const char* const kSql =
      "SELECT hex(randomblob(4)) || ?1 || hex(randomblob(2)) || ?1 || '4' || substr(hex(randomblob(2)), 2)"
      " || ?1 || substr('AB89', 1 + (random() & 3), 1) || substr(hex(randomblob(2)), 2)"
      " || ?1 || hex(randomblob(6)) AS GUID";
  sqlite3_stmt* rawStatement = nullptr;
  code = sqlite3_prepare_v2(db.get(), kSql, -1, &rawStatement, nullptr);
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(rawStatement, &sqlite3_finalize);
  if (code != SQLITE_OK) Fail(db.get(), code);
  const QByteArray separatorUtf8 = separator.toUtf8();
  code = sqlite3_bind_text(statement.get(), 1, separatorUtf8.constData(), int(separatorUtf8.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) Fail(db.get(), code);
  code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) Fail(db.get(), code);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  if (text == nullptr) Fail(db.get(), code);
  return QString::fromUtf8(text, sqlite3_column_bytes(statement.get(), 0));
}

}  // namespace Universals
