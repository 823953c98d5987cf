#include "data/clsDatabase.h"

#include "core/AppPaths.h"
#include "core/Universals.h"
#include "data/clsDataInfo.h"

namespace {

const QString kRegionMessage = QStringLiteral(
    "Your database region is missing or does not appear to be correct. Because this affects Food IDs and web "
    "uploads, and prevents a database health check, please contact tech support for assistance in properly "
    "identifying and, if necessary, reparing your database.");

// The whole file as text; empty when it cannot be read.
QString ReadLibraryFile(const std::optional<FolderItem>& file) {
  if (!file || !file->Exists() || file->Directory()) return QString();
  QByteArray data;
  if (Universals::LoadBinary(file, data)) return QString();
  return QString::fromUtf8(data);
}

}  // namespace

QString clsDatabase::Region() {
  if (!mRegion.isEmpty()) return mRegion;
  mRegion = RegionLoad();
  try {
    RegionVerify();
  } catch (...) {
    // A rejected region is checked again at the next call, never served.
    mRegion.clear();
    throw;
  }
  return mRegion;
}

QString clsDatabase::RegionLoad() {
  try {
    const QString stored = clsDataInfo::LoadValue(*this, QStringLiteral("DatabaseRegion")).trimmed();
    if (!stored.isEmpty()) return stored;
    const std::optional<FolderItem> file = AppPaths::GetLibraryFolder().Child(QStringLiteral("region.txt"));
    const QString shipped = ReadLibraryFile(file);
    if (shipped.isEmpty()) return QString();
    clsDataInfo::StoreValue(*this, QStringLiteral("DatabaseRegion"), shipped);
    // Returned as every later run reads it back: trimmed.
    return shipped.trimmed();
  } catch (const std::exception&) {
    return QString();
  }
}

void clsDatabase::RegionVerify() {
  if (mRegion.isEmpty()) Universals::ThrowError(-1, kRegionMessage);
  const bool us = mRegion.compare(u"us", Qt::CaseInsensitive) == 0;
  const bool aus = mRegion.compare(u"aus", Qt::CaseInsensitive) == 0;
  if (!us && !aus) Universals::ThrowError(-1, kRegionMessage);
  if (aus) {
    // This food at this identifier belongs to the food list of a "us" database.
    const RecordSetRef food = Db().SQLSelect(QStringLiteral("select Name from Food where FoodID = -100000;"));
    if (food && !food->Eof() &&
        food->IdxField(1).StringValue().compare(u"Silk Plain Soy Milk", Qt::CaseInsensitive) == 0) {
      Universals::ThrowError(-1, kRegionMessage);
    }
  }
}

bool clsDatabase::Qelvora() {
  if (!mQelvoraLoaded && mconAL) {
    try {
      QelvoraLoad();
    } catch (const RuntimeException&) {
      // Not readable (yet): false for now, read again at the next call.
    }
  }
  return mQelvora;
}

void clsDatabase::QelvoraLoad() {
  mQelvora =
      clsDataInfo::LoadValue(*this, QStringLiteral("Qelvora_Database")).compare(u"true", Qt::CaseInsensitive) == 0;
  mQelvoraLoaded = true;
}

QString clsDatabase::LoadDataPatch(const QString& name) {
  try {
    const std::optional<FolderItem> patches = AppPaths::GetLibraryFolder().Child(QStringLiteral("Data Patches"));
    return patches ? ReadLibraryFile(patches->Child(name)) : QString();
  } catch (const std::exception&) {
    return QString();
  }
}
