#include "framework/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

FolderItem::FolderItem(const QString& path) : mPath(QDir::cleanPath(QFileInfo(path).absoluteFilePath())) {}

bool FolderItem::Exists() const { return !mPath.isEmpty() && QFileInfo::exists(mPath); }

bool FolderItem::Directory() const { return !mPath.isEmpty() && QFileInfo(mPath).isDir(); }

QString FolderItem::Name() const { return QFileInfo(mPath).fileName(); }

QString FolderItem::NativePath() const { return QDir::toNativeSeparators(mPath); }

std::optional<FolderItem> FolderItem::Parent() const {
  if (mPath.isEmpty() || QDir(mPath).isRoot()) return std::nullopt;
  return FolderItem(QFileInfo(mPath).absolutePath());
}

std::optional<FolderItem> FolderItem::Child(const QString& name) const {
  // A name must stay inside this folder: no separators, no "." or "..".
  if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0))) {
    return std::nullopt;
  }
  if (!Directory()) return std::nullopt;
  return FolderItem(mPath + u'/' + name);
}

qint64 FolderItem::Length() const { return QFileInfo(mPath).size(); }

NullableDate FolderItem::ModificationDate() const {
  const QFileInfo info(mPath);
  if (!info.exists()) return NullableDate();
  return NullableDate(info.lastModified());
}

NullableDate FolderItem::CreationDate() const {
  const QFileInfo info(mPath);
  if (!info.exists()) return NullableDate();
  const QDateTime birth = info.birthTime();
  return NullableDate(birth.isValid() ? birth : info.lastModified());
}

bool FolderItem::SetModificationDate(const NullableDate& moment) {
  QFile file(mPath);
  if (moment.IsNil() || !file.open(QIODevice::ReadWrite) ||
      !file.setFileTime(moment.Value(), QFileDevice::FileModificationTime)) {
    mLastErrorCode = EIO;
    return false;
  }
  mLastErrorCode = 0;
  return true;
}

bool FolderItem::SetCreationDate(const NullableDate&) {
  mLastErrorCode = ENOTSUP;
  return false;
}

bool FolderItem::Delete() {
  std::error_code error;
  if (Directory()) {
    std::filesystem::remove(FsPath(mPath), error);  // an empty folder only
  } else if (!std::filesystem::remove(FsPath(mPath), error) && !error) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
  }
  mLastErrorCode = error.value();
  return !error;
}

bool FolderItem::CopyFileTo(const FolderItem& target) {
  std::error_code error;
  std::filesystem::copy_file(FsPath(mPath), FsPath(target.mPath), std::filesystem::copy_options::none, error);
  mLastErrorCode = error.value();
  return !error;
}

bool FolderItem::Rename(const QString& newName) {
  const std::optional<FolderItem> parent = Parent();
  std::optional<FolderItem> target = parent ? parent->Child(newName) : std::nullopt;
  if (!target) {
    mLastErrorCode = EINVAL;
    return false;
  }
  std::error_code error;
  std::filesystem::rename(FsPath(mPath), FsPath(target->mPath), error);
  mLastErrorCode = error.value();
  if (!error) mPath = target->mPath;
  return !error;
}
