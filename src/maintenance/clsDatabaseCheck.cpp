#include "maintenance/clsDatabaseCheck.h"

#include "app/basMain.h"
#include "app/basMain_ThreadDatabase.h"
#include "core/Universals.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"
#include "maintenance/DatabasePatches.h"

clsDatabaseCheck::clsDatabaseCheck() = default;

clsDatabaseCheck::~clsDatabaseCheck() { Wait(); }

void clsDatabaseCheck::Connect(const FolderItem& file, const QByteArray& key) {
  auto connection = std::make_shared<SQLiteDatabase>(file);
  connection->SetEncryptionKey(key);
  if (!connection->Connect()) Universals::ThrowError(connection.get());
  auto database = std::make_unique<clsDatabase>();
  database->SetConnection(connection);
  mDatabase = std::move(database);
}

std::shared_ptr<Database> clsDatabaseCheck::Data() const { return mDatabase ? mDatabase->Connection() : nullptr; }

clsDatabase& clsDatabaseCheck::Db() const { return *NotNil(mDatabase.get()); }

void clsDatabaseCheck::RunCheck() {}

void clsDatabaseCheck::Event_Run() {
  // The data classes the checks use reach the check's own connection.
  basMain::SetThreadALDB(mDatabase.get());
  try {
    RunCheck();
  } catch (const RuntimeException& failure) {
    mErrors.append(failure);
  } catch (const std::exception& failure) {
    mErrors.append(RuntimeException(-1, QString::fromUtf8(failure.what())));
  }
  basMain::SetThreadALDB(nullptr);
  if (Callback) Callback(*this);
}

void clsDatabaseCheck::RunEntry(const QString& name, const std::function<void()>& work, EntryKind kind) {
  if (!name.isEmpty()) CurrentCheckName = name;
  try {
    if (kind == EntryKind::Transaction) {
      Db().InTransaction(work);
    } else {
      work();
    }
  } catch (const RuntimeException& failure) {
    ErrorRecord(failure);
  } catch (const std::exception& failure) {
    ErrorRecord(RuntimeException(-1, QString::fromUtf8(failure.what())));
  }
}

void clsDatabaseCheck::SqlExecute(const QString& sql) {
  clsDatabase& database = Db();
  Database& data = *NotNil(Data().get());
  data.SQLExecute(sql);
  if (data.Error()) {
    const RuntimeException failure = Universals::NewError(&data);
    database.SqlTransactionRollback(false);
    throw failure;
  }
  if (database.SqlTransactionCount > 0) return;
  data.Commit();
  if (data.Error()) {
    const RuntimeException failure = Universals::NewError(&data);
    data.Rollback();
    throw failure;
  }
}

qint64 clsDatabaseCheck::SqlGetCount(const QString& sql) {
  Database& data = *NotNil(Data().get());
  const RecordSetRef rows = data.SQLSelect(sql);
  if (data.Error()) Universals::ThrowErrorKX({&data});
  if (!rows) Universals::ThrowError(-1, QStringLiteral("Empty recordset."));
  const qint64 count = rows->Eof() ? 0 : rows->IdxField(1).IntegerValue();
  rows->Close();
  return count;
}

void clsDatabaseCheck::ErrorAppendName(RuntimeException& error) const {
  const QString name = CurrentCheckName.isEmpty() ? QStringLiteral("Error") : CurrentCheckName;
  error.Message = name + QStringLiteral(": ") + error.Message;
}

void clsDatabaseCheck::ErrorRecord(RuntimeException error) {
  ErrorAppendName(error);
  mErrors.append(error);
}

QList<RuntimeException> clsDatabaseCheck::GetErrors() const { return mErrors; }

// ---- the one-time patches ----

void clsDatabaseCheck::Patch_MeasureId_StartingId() {
  RunEntry(QStringLiteral("Patch MeasureID Starting ID"),
           [this] { DatabasePatches::Patch_MeasureId_StartingId(*this); });
}

void clsDatabaseCheck::Patch_Missing_Measures() {
  RunEntry(QStringLiteral("Patch Missing Measures"), [this] { DatabasePatches::Patch_Missing_Measures(*this); });
}

void clsDatabaseCheck::Patch_MeasureId_WebConflict() {
  RunEntry(QStringLiteral("Patch MeasureID Web Conflict"),
           [this] { DatabasePatches::Patch_MeasureId_WebConflict(*this); });
}

void clsDatabaseCheck::Patch_RdaValues() {
  RunEntry(QStringLiteral("Update RDA Values"), [this] { DatabasePatches::Patch_RdaValues(*this); });
}

void clsDatabaseCheck::Patch_Qelvora() {
  RunEntry(QStringLiteral("QVR ID"), [this] { DatabasePatches::Patch_Qelvora(*this); });
}

void clsDatabaseCheck::Patch_FamPrimaryKey() {
  // Has no display name of its own: the one before stays.
  RunEntry(QString(), [this] { DatabasePatches::Patch_FamPrimaryKey(*this); });
}

void clsDatabaseCheck::Patch_Aus_FoodIDs() {
  RunEntry(QStringLiteral("Fix Australia Food IDs"), [this] { DatabasePatches::Patch_Aus_FoodIDs(*this); });
}

void clsDatabaseCheck::Patch_OldMainFoods() {
  RunEntry(QStringLiteral("Fix Old Main Foods"), [this] { DatabasePatches::Patch_OldMainFoods(*this); });
}

void clsDatabaseCheck::Patch_Measure_7_9() {
  RunEntry(QStringLiteral("Patch Measure 7/9"), [this] { DatabasePatches::Patch_Measure_7_9(*this); });
}

void clsDatabaseCheck::Patch_Handout_12_1_5() {
  RunEntry(QStringLiteral("Patch Handouts"), [this] { DatabasePatches::Patch_Handout_12_1_5(*this); });
}

void clsDatabaseCheck::Patch_DropFoodServings() {
  RunEntry(QStringLiteral("Drop Old Food Servings"), [this] { DatabasePatches::Patch_DropFoodServings(*this); });
}

void clsDatabaseCheck::Patch_Duplicate_FoodMeasures() {
  // The data-access repair keeps its own transaction and marker.
  RunEntry(
      QStringLiteral("Patch Duplicate Food Measures"), [this] { Db().Patch_Duplicate_FoodMeasures(); },
      EntryKind::OwnTransactions);
}

void clsDatabaseCheck::Patch_SiteMethod() {
  RunEntry(QStringLiteral("Fix Site Method"), [this] { DatabasePatches::Patch_SiteMethod(*this); });
}

void clsDatabaseCheck::Patch_Qvr_DeleteFoods() {
  RunEntry(QStringLiteral("QVR Fix"), [this] { DatabasePatches::Patch_Qvr_DeleteFoods(*this); });
}
