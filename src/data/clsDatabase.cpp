#include "data/clsDatabase.h"

#include "core/Universals.h"
#include "data/DatabaseExt.h"
#include "framework/SQLiteDatabase.h"

#include <limits>

clsDatabase::clsDatabase() = default;

clsDatabase::~clsDatabase() {
  if (mconAL) mconAL->Close();
}

void clsDatabase::SetConnection(std::shared_ptr<Database> connection) {
  mconAL = std::move(connection);
  // What was read from the earlier database says nothing about this one.
  mRegion.clear();
  mQelvora = false;
  mQelvoraLoaded = false;
}

Database& clsDatabase::Db() const {
  if (!mconAL) throw NilObjectException();
  return *mconAL;
}

void clsDatabase::RollBackAndRaise() {
  Database& db = Db();
  // Read before the rollback, which would replace them.
  const qint64 code = db.ErrorCode();
  const QString message = db.ErrorMessage();
  db.Rollback();
  // The rollback ended the whole transaction, so no nested level is left open.
  SqlTransactionCount = 0;
  Universals::ThrowError(code, message);
}

RecordSetRef clsDatabase::VerifySqlSelect(RecordSetRef records, bool required) {
  const Database& db = Db();
  if (db.Error()) Universals::ThrowError(&db);
  if (!records && required) Universals::ThrowError(0, QStringLiteral("Record not found."));
  return records;
}

void clsDatabase::CommitSqlExecute() {
  Database& db = Db();
  if (db.Error()) RollBackAndRaise();
  if (SqlTransactionCount > 0) return;
  db.Commit();
  if (db.Error()) RollBackAndRaise();
}

void clsDatabase::SqlErrorCheck(bool rollBack) {
  const Database& db = Db();
  if (!db.Error()) return;
  if (rollBack) RollBackAndRaise();
  Universals::ThrowError(&db);
}

void clsDatabase::VerifySqlExecute(bool commit, bool rollBack) {
  Database& db = Db();
  if (!db.Error()) {
    if (!commit) return;
    db.Commit();
    if (!db.Error()) return;
    RollBackAndRaise();
  }
  if (rollBack) RollBackAndRaise();
  Universals::ThrowError(&db);
}

namespace {

// A NUL character would end the statement text where the engine reads it, so
// the statement run would not be the one written: such a value is refused,
// as the framework refuses one bound to a statement.
void RefuseNul(const QString& text) {
  if (text.contains(QChar(0))) Universals::ThrowError(-1, Database::NulTextMessage(text));
}

}  // namespace

QString clsDatabase::FixQuote(const QString& text) const {
  RefuseNul(text);
  QString fixed = text;
  return fixed.replace(u'\'', QStringLiteral("''"));
}

QString clsDatabase::EscString(const QString& text) const { return EscStringParam(text); }

QString clsDatabase::EscStringParam(const QString& text) {
  RefuseNul(text);
  // Built in one text: statements quote a value or more for every row.
  QString quoted;
  quoted.reserve(text.size() + 2);
  quoted += u'\'';
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(u'\''); at >= 0; at = text.indexOf(u'\'', from)) {
    quoted += QStringView(text).sliced(from, at + 1 - from);
    quoted += u'\'';
    from = at + 1;
  }
  quoted += QStringView(text).sliced(from);
  quoted += u'\'';
  return quoted;
}

QString clsDatabase::GetLastErrorMessage() const { return mconAL ? mconAL->ErrorMessage() : QString(); }

qint64 clsDatabase::GetInsertId() const {
  const auto* sqlite = dynamic_cast<const SQLiteDatabase*>(mconAL.get());
  if (sqlite == nullptr) Universals::ThrowError(-1, QStringLiteral("Invalid database type on GetInsertId"));
  return sqlite->LastRowID();
}

qint32 clsDatabase::InsertIdentityInt32(const QString& table) const {
  qint32 id = 0;
  if (!DatabaseExt::GetInsertIdentityInt32(mconAL.get(), table, id)) {
    Universals::ThrowError(0, QStringLiteral("Record not found."));
  }
  return id;
}

qint32 clsDatabase::NextKeylessId(const QString& table, const QString& column) {
  const RecordSetRef rows = SelectVerified(
      QStringLiteral("SELECT IFNULL(MAX(") + column + QStringLiteral("), 0) + 1 AS NextID FROM ") + table, true);
  const qint64 id = rows && !rows->Eof() ? rows->Field("NextID").IntegerValue() : 0;
  if (id < 1 || id > std::numeric_limits<qint32>::max()) {
    Universals::ThrowError(0, QStringLiteral("Record not found."));
  }
  return qint32(id);
}

bool clsDatabase::HasTable(const QString& name) {
  Database& db = Db();
  const RecordSetRef tables = db.TableSchema();
  if (db.Error() || !tables) Universals::ThrowError(&db);
  for (; !tables->Eof(); tables->MoveNext()) {
    if (tables->IdxField(1).StringValue().compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

std::optional<FolderItem> clsDatabase::GetOpenDatabaseFile() const {
  const auto* sqlite = dynamic_cast<const SQLiteDatabase*>(mconAL.get());
  if (sqlite == nullptr) return std::nullopt;
  return sqlite->DatabaseFile();
}

void clsDatabase::Close() {
  if (!mconAL) return;
  mconAL->Close();
  mconAL.reset();
}

RecordSetRef clsDatabase::SelectVerified(const QString& sql, bool required) {
  return VerifySqlSelect(Db().SQLSelect(sql), required);
}

void clsDatabase::SelectNumbersVerified(const QString& sql, const std::function<void(const NumberRow&)>& each) {
  Database& db = Db();
  if (!db.SQLSelectNumbers(sql, each)) Universals::ThrowError(&db);
}

void clsDatabase::ExecuteCommitted(const QString& sql) {
  Db().SQLExecute(sql);
  CommitSqlExecute();
}

namespace {

std::shared_ptr<SQLitePreparedStatement> PrepareBound(Database& db, const QString& sql, const QVariantList& values) {
  auto* sqlite = dynamic_cast<SQLiteDatabase*>(&db);
  if (sqlite == nullptr) Universals::ThrowError(-1, QStringLiteral("The database cannot bind values."));
  return DatabaseExt::PrepareKX(sqlite, sql, values);
}

}  // namespace

RecordSetRef clsDatabase::SelectBound(const QString& sql, const QVariantList& values, bool required) {
  Database& db = Db();
  const std::shared_ptr<SQLitePreparedStatement> statement = PrepareBound(db, sql, values);
  return VerifySqlSelect(statement ? statement->SQLSelect(values) : RecordSetRef(), required);
}

void clsDatabase::ExecuteBound(const QString& sql, const QVariantList& values) {
  Database& db = Db();
  if (const std::shared_ptr<SQLitePreparedStatement> statement = PrepareBound(db, sql, values))
    statement->SQLExecute(values);
}

void clsDatabase::ExecuteBoundCommitted(const QString& sql, const QVariantList& values) {
  ExecuteBound(sql, values);
  CommitSqlExecute();
}
