#include "support/TempDatabase.h"

#include "app/basMain.h"
#include "data/BuiltInSchema.h"

#include <QFile>

namespace {
bool gServeAsProgramDatabase = false;
}  // namespace

void TempDatabase::ServeAsProgramDatabase(bool serve) { gServeAsProgramDatabase = serve; }

TempDatabase::TempDatabase(bool schema) {
  mConnection = std::make_shared<SQLiteDatabase>(FolderItem(Path()));
  if (!mConnection->CreateDatabaseFile()) ADD_FAILURE() << mConnection->ErrorMessage().toStdString();
  if (schema) BuiltInSchema::CreateTables(*mConnection);
  mDatabase = std::make_unique<clsDatabase>();
  mDatabase->SetConnection(mConnection);
  mServesProgram = gServeAsProgramDatabase;
  if (mServesProgram) basMain::SetALDB(mDatabase.get());
}

TempDatabase::TempDatabase(const CopyOf& source) {
  if (!QFile::copy(source.Path, Path())) ADD_FAILURE() << "cannot copy " << source.Path.toStdString();
  QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
  mConnection = std::make_shared<SQLiteDatabase>(FolderItem(Path()));
  if (!mConnection->Connect()) ADD_FAILURE() << mConnection->ErrorMessage().toStdString();
  mDatabase = std::make_unique<clsDatabase>();
  mDatabase->SetConnection(mConnection);
  mServesProgram = gServeAsProgramDatabase;
  if (mServesProgram) basMain::SetALDB(mDatabase.get());
}

TempDatabase::~TempDatabase() {
  if (mServesProgram) basMain::SetALDB(nullptr);
}

std::shared_ptr<SQLiteDatabase> TempDatabase::NewConnection() const {
  auto connection = std::make_shared<SQLiteDatabase>(FolderItem(Path()));
  if (!connection->Connect()) ADD_FAILURE() << connection->ErrorMessage().toStdString();
  return connection;
}

QVariant TempDatabase::CommittedValue(const QString& sql) const { return ValueInFile(Path(), sql); }

QVariant ValueInFile(const QString& path, const QString& sql) {
  SQLiteDatabase reader{FolderItem(path)};
  if (!reader.Connect()) return QVariant();
  const RecordSetRef rows = reader.SQLSelect(sql);
  if (!rows || rows->Eof()) return QVariant();
  return rows->IdxField(1).Value();
}

RuntimeException Raised(const std::function<void()>& call) {
  try {
    call();
  } catch (const RuntimeException& error) {
    return error;
  }
  ADD_FAILURE() << "nothing was raised";
  return RuntimeException(-999999, QStringLiteral("nothing raised"));
}
