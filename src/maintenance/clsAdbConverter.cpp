#include "maintenance/clsAdbConverter.h"

#include "clients/clsAdminList.h"
#include "core/AppPaths.h"
#include "core/AppVersionInfo.h"
#include "core/StringExt.h"
#include "framework/Database.h"
#include "framework/OdbcDatabase.h"
#include "framework/SQLiteDatabase.h"
#include "maintenance/AdbFieldTypes.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QSet>
#include <thread>

#include <sql.h>
#include <sqlext.h>

namespace {

const QString kCopyError =
    QStringLiteral("There was an error copying some data from the old database to the new database.");
const QString kNotCreated = QStringLiteral(
    "The new database file could not be created. This could be due to a missing library file, a file I/O error, or "
    "a permissions issue.");

// Legacy columns whose names changed: table.column, TAB, new name.
const QString kFieldMapText =
    QStringLiteral("Food.VitE\tE\rFood.VitD\tD\rUser.UseOverride\tUserOverride\rUserExercise.Set\tSets");

const QString kRequiredTables = QStringLiteral(
    "BodyComposition\rBodyMeasurement\rCustomDietaryValues\rExercise\rExerciseEnergyNeeds\rFavorite\rFBodyFat\rFood\r"
    "FoodCategory\rFoodMeasure\rMBodyFat\rMealFavoriteItem\rMealItem\rMeasure\rRDAValues\rRecipe\rRecipeFoods\r"
    "RecipeItem\rReportHeader\rUser\rUserExercise\rUserExerciseEnergyNeeds");

QString SqlNow() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The ODBC type a legacy value of the code is read as.
qint64 ReadAs(qint64 code) {
  switch (code) {
    case AdbFieldTypes::SmallInteger:
    case AdbFieldTypes::Integer: return SQL_INTEGER;
    case AdbFieldTypes::Single:
    case AdbFieldTypes::Double: return SQL_DOUBLE;
    case AdbFieldTypes::YesNo: return SQL_BIT;
    case AdbFieldTypes::DateTime: return SQL_TYPE_TIMESTAMP;
    default: return SQL_VARCHAR;
  }
}

QSet<QString> LowerSet(const QStringList& items) {
  QSet<QString> set;
  for (const QString& item : items) set.insert(item.toLower());
  return set;
}

// The items of the first list that the second lacks (or holds), in order.
QStringList Filter(const QStringList& items, const QStringList& against, bool keepPresent) {
  const QSet<QString> set = LowerSet(against);
  QStringList kept;
  for (const QString& item : items) {
    if (set.contains(item.toLower()) == keepPresent) kept.append(item);
  }
  return kept;
}

QStringList SQLiteTables(SQLiteDatabase& db) {
  QStringList names;
  RecordSetRef rows =
      db.SQLSelect(QStringLiteral("select name from sqlite_master where type = 'table' order by rowid"));
  if (!rows) throw RuntimeException(db.ErrorCode(), db.ErrorMessage());
  for (; !rows->Eof(); rows->MoveNext()) names.append(rows->IdxField(1).StringValue());
  return names;
}

}  // namespace

clsAdbConverter::clsAdbConverter() = default;

clsAdbConverter::~clsAdbConverter() { Wait(); }

void clsAdbConverter::Start() { Run(); }

void clsAdbConverter::Event_Run() { DoTask(); }

void clsAdbConverter::DoTask() {
  const QString started = SqlNow();
  try {
    LogActivity(0, {QStringLiteral("Database conversion started."), started,
                    SourceFile ? SourceFile->NativePath() : QString()});
    LoadFieldMap();
    AdbOpen();
    RsdCreate();
    CopyData();
    ConvertData();
    MarkDataInfo();
    IsFinished = true;
    LogActivity(0, {QStringLiteral("Database successfully converted."), SqlNow()});
  } catch (const std::exception& failure) {
    IsFinished = true;
    DeleteDestFile();
    if (dynamic_cast<const clsLoggedException*>(&failure) == nullptr) {
      const auto* runtime = dynamic_cast<const RuntimeException*>(&failure);
      HasFatalErrors = true;
      LogActivity(-1, {QStringLiteral("There was a problem while trying to convert the database."),
                       QString::number(runtime ? runtime->ErrorNumber : -1),
                       runtime ? runtime->Message : QString::fromUtf8(failure.what())});
    }
    LogActivity(0, {QStringLiteral("The conversion was stopped."), started});
  }
}

QString clsAdbConverter::GetLogForUser() const {
  QMutexLocker lock(&mLogLock);
  return mLog.join(QStringLiteral("\r\n\r\n"));
}

void clsAdbConverter::LogActivity(qint64 level, const QStringList& values) {
  QStringList lines = values;
  if (level == -1 || level == -2) {
    HasErrors = true;
    if (level == -2) HasFatalErrors = true;
    const QString table = GetCurrentTable();
    if (!table.isEmpty()) {
      lines << QStringLiteral("Table: ") + table << QStringLiteral("Record: ") + QString::number(RecordIndex.load());
    }
  }
  const QString entry = lines.join(QStringLiteral("\r\n"));
  {
    QMutexLocker lock(&mLogLock);
    mLog.append(entry);
  }
  if (level == -2) throw clsLoggedException(-1, entry);
}

QString clsAdbConverter::GetCurrentTable() const {
  const qint64 index = TableIndex;
  return index >= 0 && index < mTableNames.size() ? mTableNames[index] : QString();
}

std::optional<QString> clsAdbConverter::ConnectionString(const FolderItem& file) {
  const std::optional<FolderItem> parent = file.Parent();
  const std::optional<QString> path = OdbcDatabase::AttributeValue(file.NativePath());
  const std::optional<QString> folder = OdbcDatabase::AttributeValue(parent ? parent->NativePath() : QString());
  if (!path || !folder) return std::nullopt;
  // "Database" names the file for the drivers that do not read "DBQ".
  return StringExt::MergeData(
      QStringLiteral("DBQ=^0;Database=^0;DefaultDir=^1;Driver={Microsoft Access Driver (*.mdb)};DriverId=25;"
                     "FIL=MS Access;MaxBufferSize=2048;MaxScanRows=8;PageTimeout=5;SafeTransactions=0;Threads=3;"
                     "UserCommitSync=no;"),
      *path, *folder);
}

void clsAdbConverter::Fatal(const QString& first, const RuntimeException& failure) {
  QStringList lines;
  if (!first.isEmpty()) lines << first;
  lines << QString::number(failure.ErrorNumber) << failure.Message;
  LogActivity(-2, lines);
  throw clsLoggedException(-1, lines.join(u'\n'));  // not reached: level -2 raises
}

void clsAdbConverter::AdbOpen() {
  try {
    if (!SourceFile || !SourceFile->Exists() || SourceFile->Directory()) {
      LogActivity(
          -2, {QStringLiteral("The selected source database file was invalid. This means that it did not exist or was "
                              "not the right type of file object. This could also possibly be due to a permissions "
                              "issue.")});
    }
    const std::optional<QString> connection = ConnectionString(*SourceFile);
    auto source = std::make_unique<OdbcDatabase>();
    if (!connection || !source->Connect(*connection)) {
      LogActivity(
          -2, {QStringLiteral("The selected source database file could not be opened or read. This could be due to a "
                              "permissions issue. Or the file may be opened and locked by another application.")});
    }
    mSourceData = std::move(source);
    LogActivity(0, {QStringLiteral("The old database file was successfully opened.")});
  } catch (const clsLoggedException&) {
    throw;
  } catch (const RuntimeException& failure) {
    Fatal(QString(), failure);
  }
}

void clsAdbConverter::RsdCreate() {
  try {
    if (!DestFile || DestFile->Exists()) {
      LogActivity(-2, {QStringLiteral(
                          "The destination for the new database file is invalid. This means that it does not exist, "
                          "a file with the same name already exists at that location, or there was a permissions "
                          "issue.")});
    }
    const std::optional<FolderItem> source =
        TemplateFile ? TemplateFile : AppPaths::GetLibraryFolder().Child(QStringLiteral("AL_Clean.rsd"));
    if (!source || !source->Exists() || source->Directory()) LogActivity(-2, {kNotCreated});
    FolderItem copy = *source;
    mDestCreated = true;
    if (!copy.CopyFileTo(*DestFile)) LogActivity(-2, {kNotCreated});
    auto dest = std::make_unique<SQLiteDatabase>(*DestFile);
    if (!dest->Connect()) {
      LogActivity(-2, {kNotCreated, QString::number(dest->ErrorCode()), dest->ErrorMessage()});
    }
    mDestData = std::move(dest);
    LogActivity(0, {QStringLiteral("The new database file was successfully created.")});
  } catch (const clsLoggedException&) {
    throw;
  } catch (const RuntimeException& failure) {
    Fatal(kNotCreated, failure);
  }
}

void clsAdbConverter::CopyData() {
  LoadTableNames();
  TableCount = mTableNames.size();
  TableIndex = 0;
  for (const QString& table : QStringList(mTableNames)) {
    CopyTable(table);
    ++TableIndex;
  }
  // The legacy file kept the logins' passwords in plain text; the new one
  // holds their hashes from the start.
  try {
    clsAdminList::HashPlainPasswords(*mDestData);
  } catch (const RuntimeException& failure) {
    LogActivity(-1, {kCopyError, QString::number(failure.ErrorNumber), failure.Message});
  }
  LogActivity(0, {QStringLiteral("Data copy complete.")});
}

void clsAdbConverter::MarkDataInfo() {
  if (!mDestData) return;
  try {
    ExecuteBatch({
        QStringLiteral("INSERT INTO DataInfo (Name, Value) VALUES ('ConvertedFrom', 'Alimora 11');"),
        QStringLiteral("INSERT INTO DataInfo (Name, Value) VALUES ('ConvertedBy', 'Alimora ^version^');")
            .replace(QStringLiteral("^version^"),
                     QString(VersionText.isEmpty() ? AppVersionInfo::VersionString() : VersionText)
                         .replace(u'\'', QStringLiteral("''"))),
        QStringLiteral("INSERT INTO DataInfo (Name, Value) VALUES ('ConvertedByVersionId', '38');"),
    });
  } catch (const RuntimeException& failure) {
    LogActivity(-1, {kCopyError, QString::number(failure.ErrorNumber), failure.Message});
  }
}

void clsAdbConverter::DeleteDestFile() {
  if (!DestFile || !mDestCreated || !DestFile->Exists()) return;
  if (mDestData) {
    mDestData->Close();
    mDestData.reset();
  }
  FolderItem file = *DestFile;
  file.Delete();
  if (file.Exists()) {
    LogActivity(-1, {QStringLiteral("NOTE: the new database file is incomplete, but it could not be deleted due to "
                                    "the error. You will need to delete it before trying again. It is located at: "),
                     file.NativePath()});
  }
}

void clsAdbConverter::LoadFieldMap() {
  mFieldMap.clear();
  for (const QString& line : StringExt::ForceCrLineBreaks(kFieldMapText).split(u'\r')) {
    const QStringList parts = line.trimmed().split(u'\t');
    if (parts.size() == 2) mFieldMap.insert(parts[0].trimmed().toLower(), parts[1].trimmed());
  }
}

QString clsAdbConverter::MapField(const QString& table, const QString& column) const {
  return mFieldMap.value((table + u'.' + column).toLower(), column);
}

void clsAdbConverter::LoadTableNames() {
  try {
    const QStringList legacy = mSourceData->Tables();
    if (mSourceData->ErrorCode() != 0) throw RuntimeException(mSourceData->ErrorCode(), mSourceData->ErrorMessage());
    const QStringList current = SQLiteTables(*mDestData);
    const QStringList missing = Filter(StringExt::ForceCrLineBreaks(kRequiredTables).split(u'\r'), legacy, false);
    if (!missing.isEmpty()) {
      LogActivity(-2, {QStringLiteral("The database could not be converted because it is missing tables which are "
                                      "required in the latest version of this application. Please contact technical "
                                      "support.\r") +
                       missing.join(u'\r')});
    }
    mTableNames = Filter(legacy, current, true);
  } catch (const clsLoggedException&) {
    throw;
  } catch (const RuntimeException& failure) {
    Fatal(kCopyError, failure);
  }
}

QList<std::pair<QString, qint64>> clsAdbConverter::GetFieldSchema(const QString& table) {
  QStringList newColumns;
  RecordSetRef rows = mDestData->FieldSchema(table);
  if (!rows) throw RuntimeException(mDestData->ErrorCode(), mDestData->ErrorMessage());
  for (; !rows->Eof(); rows->MoveNext()) newColumns.append(rows->IdxField(1).StringValue());
  const QSet<QString> present = LowerSet(newColumns);
  QList<std::pair<QString, qint64>> schema;
  const QList<OdbcDatabase::Column> columns = mSourceData->Columns(table);
  if (columns.isEmpty() && mSourceData->ErrorCode() != 0) {
    throw RuntimeException(mSourceData->ErrorCode(), mSourceData->ErrorMessage());
  }
  for (const OdbcDatabase::Column& column : columns) {
    if (!present.contains(MapField(table, column.Name).toLower())) continue;
    schema.append({column.Name, AdbFieldTypes::FromOdbc(column.DataType).value_or(-1)});
  }
  return schema;
}

void clsAdbConverter::CopyTable_Count(const QString& table) {
  RecordCount = 0;
  RecordIndex = 0;
  std::unique_ptr<OdbcDatabase::Rows> rows =
      mSourceData->Select(QStringLiteral("select count(*) from ") + mSourceData->QuoteName(table));
  if (!rows || !rows->Next()) return;
  RecordCount = rows->Value(1, SQL_INTEGER).toLongLong();
}

void clsAdbConverter::CopyTable(const QString& table) {
  try {
    const QList<std::pair<QString, qint64>> schema = GetFieldSchema(table);
    CopyTable_Count(table);
    QStringList names;
    for (const auto& [column, code] : schema) names.append(mSourceData->QuoteName(column));
    std::unique_ptr<OdbcDatabase::Rows> rows =
        mSourceData->Select(QStringLiteral("select ") + (names.isEmpty() ? QStringLiteral("*") : names.join(u',')) +
                            QStringLiteral(" from ") + mSourceData->QuoteName(table));
    if (!rows) throw RuntimeException(mSourceData->ErrorCode(), mSourceData->ErrorMessage());
    RecordIndex = 0;
    mDestData->SQLExecute(QStringLiteral("begin transaction;"));
    while (rows->Next()) {
      DatabaseRecord record;
      for (qint64 index = 0; index < schema.size(); ++index) {
        CopyValue(*rows, index + 1, record, table, schema[index].first, schema[index].second);
      }
      mDestData->InsertRecord(table, record);
      if (mDestData->Error()) {
        const bool constraint = (mDestData->ErrorCode() & 0xff) == 19;
        LogActivity(constraint ? -1 : -2,
                    {kCopyError, QString::number(constraint ? 19 : mDestData->ErrorCode()), mDestData->ErrorMessage()});
      }
      ++RecordIndex;
      if (RecordIndex % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (CancelTask) LogActivity(-2, {QStringLiteral("The conversion was canceled by the user.")});
    }
    if (!rows->ErrorMessage().isEmpty()) throw RuntimeException(-1, rows->ErrorMessage());
    mDestData->Commit();
    if (mDestData->Error()) throw RuntimeException(mDestData->ErrorCode(), mDestData->ErrorMessage());
  } catch (const clsLoggedException&) {
    throw;
  } catch (const RuntimeException& failure) {
    Fatal(kCopyError, failure);
  }
}

void clsAdbConverter::CopyValue(OdbcDatabase::Rows& rows, qint64 position, DatabaseRecord& record, const QString& table,
                                const QString& column, qint64 code) {
  const QString target = MapField(table, column);
  switch (code) {
    case AdbFieldTypes::SmallInteger:
    case AdbFieldTypes::Integer:
    case AdbFieldTypes::Text:
    case AdbFieldTypes::Memo:
    case AdbFieldTypes::Single:
    case AdbFieldTypes::Double:
    case AdbFieldTypes::DateTime:
    case AdbFieldTypes::YesNo: break;
    default: LogActivity(-2, {kCopyError, table, column});
  }
  const QVariant value = rows.Value(position, ReadAs(code));
  // A legacy NULL stays NULL.
  if (value.isNull()) {
    record.NullColumn(target);
    return;
  }
  switch (code) {
    case AdbFieldTypes::SmallInteger:
    case AdbFieldTypes::Integer: record.IntegerColumn(target, value.toLongLong()); break;
    case AdbFieldTypes::Single:
    case AdbFieldTypes::Double: record.DoubleColumn(target, value.toDouble()); break;
    case AdbFieldTypes::YesNo: record.BooleanColumn(target, value.toBool()); break;
    case AdbFieldTypes::DateTime:
      record.Column(target, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
      break;
    default: record.Column(target, value.toString()); break;
  }
}

void clsAdbConverter::ConvertData() { ConvertData_SiteMethod(); }

void clsAdbConverter::ConvertData_SiteMethod() {
  if (!mDestData) return;
  try {
    // 1000 parks code 3 while the others move up.
    ExecuteBatch({
        QStringLiteral("UPDATE BodyComposition SET SiteMethod = 1000 WHERE SiteMethod = 3;"),
        QStringLiteral("UPDATE BodyComposition SET SiteMethod = 3 WHERE SiteMethod = 2;"),
        QStringLiteral("UPDATE BodyComposition SET SiteMethod = 2 WHERE SiteMethod = 1;"),
        QStringLiteral("UPDATE BodyComposition SET SiteMethod = 1 WHERE SiteMethod = 0;"),
        QStringLiteral("UPDATE BodyComposition SET SiteMethod = 0 WHERE SiteMethod = 1000;"),
    });
  } catch (const RuntimeException& failure) {
    Fatal(kCopyError, failure);
  }
}

void clsAdbConverter::ExecuteBatch(const QStringList& statements) {
  mDestData->SQLExecute(QStringLiteral("begin;"));
  for (const QString& statement : statements) {
    mDestData->SQLExecute(statement);
    if (mDestData->Error()) {
      const RuntimeException failure(mDestData->ErrorCode(), mDestData->ErrorMessage());
      mDestData->Rollback();
      throw failure;
    }
  }
  mDestData->Commit();
  if (mDestData->Error()) throw RuntimeException(mDestData->ErrorCode(), mDestData->ErrorMessage());
}
