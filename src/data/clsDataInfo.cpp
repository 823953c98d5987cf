#include "data/clsDataInfo.h"

#include "app/basMain.h"
#include "core/Universals.h"
#include "data/clsDatabase.h"

namespace {

Database& OpenConnection(clsDatabase& database) {
  const std::shared_ptr<Database> connection = database.Connection();
  if (!connection) Universals::ThrowError(-1, QStringLiteral("No database open"));
  return *connection;
}

// The row of that name, or none.
RecordSetRef LoadRecordByName(clsDatabase& database, const QString& name) {
  Database& db = OpenConnection(database);
  const RecordSetRef row =
      db.SQLSelect(QStringLiteral("select * from DataInfo where Name = ") + clsDatabase::EscStringParam(name));
  if (db.Error() || !row) Universals::ThrowError(&db);
  return row->Eof() ? nullptr : row;
}

// One more than the largest RecordId in use; 0 when that cannot be read.
qint64 NextAvailableId(Database& db) {
  const RecordSetRef row = db.SQLSelect(QStringLiteral("SELECT Max(RecordId) AS MaxId FROM DataInfo;"));
  if (db.Error() || !row || row->Eof()) return 0;
  return row->IdxField(1).IntegerValue() + 1;
}

}  // namespace

QString clsDataInfo::LoadValue(const QString& name) { return LoadValue(*basMain::ALDB(), name); }

QString clsDataInfo::LoadValue(clsDatabase& database, const QString& name) {
  const RecordSetRef row = LoadRecordByName(database, name);
  return row ? row->Field(QStringLiteral("Value")).StringValue() : QString();
}

void clsDataInfo::StoreValue(const QString& name, const QString& value) {
  StoreValue(*basMain::ALDB(), name, value);
}

void clsDataInfo::StoreValue(clsDatabase& database, const QString& name, const QString& value) {
  Database& db = OpenConnection(database);
  if (LoadRecordByName(database, name)) {
    db.SQLExecute(QStringLiteral("update DataInfo set Value = ") + clsDatabase::EscStringParam(value) +
                  QStringLiteral(" where Name = ") + clsDatabase::EscStringParam(name));
  } else {
    DatabaseRecord row;
    row.IntegerColumn(QStringLiteral("RecordId"), NextAvailableId(db));
    row.Column(QStringLiteral("Name"), name);
    row.Column(QStringLiteral("Value"), value);
    db.InsertRecord(QStringLiteral("DataInfo"), row);
  }
  if (db.Error()) Universals::ThrowError(&db);
  // The fact is committed at once, whatever transaction the caller has open.
  db.Commit();
  if (db.Error()) Universals::ThrowError(&db);
}
