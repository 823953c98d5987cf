#include "app/clsAppManager.h"

#include "app/QuitRequest.h"
#include "app/basMain.h"
#include "app/clsRegistry.h"
#include "core/MessageStrings.h"
#include "core/VarTypes.h"
#include "enterprise/clsEnterpriseClient.h"
#include "framework/SQLiteDatabase.h"

namespace {

// The preference names of the five display settings, in the order of
// DisplayFields.
const char16_t* const kDisplayOptionNames[] = {u"DisplayOptionsGeneral", u"DisplayOptionsDate", u"DisplayOptionsEnergy",
                                               u"DisplayOptionsFoodDisplay", u"DisplayOptionsTanita"};

// The engine's codes of a file whose pages it cannot make sense of.
constexpr qint64 kEngineCorrupt = 11;
constexpr qint64 kEngineNotADatabase = 26;

}  // namespace

QString clsAppManager::OpenFailedText() {
  return QStringLiteral(
      "The database could not be opened due to an error. Please contact technical support. This application will "
      "now quit.");
}

void clsAppManager::ShowOpenFailure(const RuntimeException& failure) {
  MessageStrings::MessageBoxLinesAL(OpenFailedText(), failure.ErrorNumber, failure.Message);
}

bool clsAppManager::ConnectDatabaseFile(SQLiteDatabase& db) {
  if (!db.Connect()) return false;
  // The engine's error stays for the message; the caller releases the object.
  return db.SQLSelect(QStringLiteral("select count(*) from sqlite_master")) && !db.Error();
}

clsAppManager::clsAppManager() = default;
clsAppManager::~clsAppManager() = default;

bool clsAppManager::Open() {
  ALDB = std::make_unique<clsDatabase>();
  if (!DatabaseOpen()) return false;
  LoadDisplayOptions();
  return true;
}

bool clsAppManager::DatabaseOpen() {
  try {
    auto db = std::make_shared<SQLiteDatabase>();
    if (!(EnterpriseModeOn() ? DatabaseOpen_Server(*db) : DatabaseOpen_Local(*db))) return false;
    if (!ConnectDatabaseFile(*db)) {
      // Pages the engine cannot read are damage that a backup may mend. (In
      // enterprise mode "not a database" is a key the file was not made with.)
      if (db->ErrorCode() == kEngineCorrupt || (db->ErrorCode() == kEngineNotADatabase && !EnterpriseModeOn())) {
        ALDB->SetConnection(db);
        try {
          DatabaseDamaged(db->ErrorMessage(), false);
        } catch (const QuitRequest&) {
          throw;
        } catch (const RuntimeException& failure) {
          MessageStrings::MessageBoxAL(failure.Message);
          return false;
        }
      }
      MessageStrings::MessageBoxLinesAL(OpenFailedText(), db->ErrorCode(), db->ErrorMessage());
      RequestQuit();
    }
    ALDB->SetConnection(db);
    basMain::Registry().SetPreference(QStringLiteral("FirstRunComplete"), true);
    try {
      DatabaseOpen_Health();
    } catch (const RuntimeException& failure) {
      MessageStrings::MessageBoxAL(failure.Message);
      return false;
    }
    if (IsNewDatabase) DatabaseAdjustTier();
    return true;
  } catch (const QuitRequest&) {
    throw;
  } catch (const RuntimeException& failure) {
    ShowOpenFailure(failure);
    return false;
  }
}

bool clsAppManager::DatabaseOpen_Local(SQLiteDatabase& db) {
  const QString stored =
      basMain::Registry().GetPreference(QStringLiteral("UserDatabaseLocation"), QString()).toString();
  std::optional<FolderItem> file;
  if (!stored.isEmpty() && !DatabaseLocate_UserPath(file)) return false;
  if (!file && !DatabaseLocate_DefaultPath(file)) return false;
  // A copy of the template (or of an older database) that a crash cut short
  // left a hidden part beside the database; nothing will ever finish it.
  if (file) FolderItem::RemovePartialCopies(*file);
  if (file && file->Exists() && !file->Directory()) {
    db.SetDatabaseFile(*file);
    return true;
  }
  return false;
}

void clsAppManager::Close() {
  DatabaseClose();
  // The enterprise session (if any) ends once its database is closed.
  clsEnterpriseClient::Singleton()->Close();
}

void clsAppManager::DatabaseClose() {
  if (ALDB) ALDB->Close();
}

void clsAppManager::LoadDisplayOptions() {
  const clsRegistry& store = basMain::Registry();
  const std::array<qint64*, 5> fields = DisplayFields();
  try {
    for (size_t i = 0; i < fields.size(); ++i) {
      const QVariant value = store.QueryValue(RegRootEnum::HKEY_LOCAL_MACHINE, clsRegistry::ProgramKeyPath(),
                                              QString::fromUtf16(kDisplayOptionNames[i]));
      if (!VarTypes::IsNumericKX(value)) throw RuntimeException(-1, QStringLiteral("Not a number."));
      *fields[i] = qint64(Variant::AsDouble(value));
    }
  } catch (const RuntimeException&) {
    for (qint64* field : fields) *field = 0;
  }
}

void clsAppManager::SaveDisplayOptions() {
  clsRegistry& store = basMain::Registry();
  const std::array<qint64*, 5> fields = DisplayFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    store.CreateKeyAndSetValue(RegRootEnum::HKEY_LOCAL_MACHINE, clsRegistry::ProgramKeyPath(),
                               QString::fromUtf16(kDisplayOptionNames[i]), QVariant(qlonglong(*fields[i])));
  }
}
