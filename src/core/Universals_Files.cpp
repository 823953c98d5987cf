#include "core/Universals_Files.h"

#include "core/Universals.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace Universals {

namespace {

RuntimeException InvalidFile() { return NewError(1, QStringLiteral("Invalid File")); }

PdfPrintService& PrintService() {
  static PdfPrintService service;
  return service;
}

}  // namespace

std::optional<RuntimeException> LoadBinary(const std::optional<FolderItem>& file, QByteArray& data) {
  if (!file || file->Directory() || !file->Exists()) return InvalidFile();
  QFile stream(file->NativePath());
  if (!stream.open(QIODevice::ReadOnly)) return InvalidFile();
  QByteArray bytes = stream.readAll();
  if (stream.error() != QFileDevice::NoError) return NewError(qint64(stream.error()), stream.errorString());
  data = std::move(bytes);
  return std::nullopt;
}

std::optional<RuntimeException> StoreBinary(const std::optional<FolderItem>& file, const QByteArray& data,
                                            const QString& fileType, bool safe) {
  Q_UNUSED(fileType);
  if (!file || file->Directory()) return InvalidFile();
  try {
    std::optional<FolderItem> backup;
    if (safe && file->Exists()) {
      const std::optional<FolderItem> folder = file->Parent();
      backup = folder ? folder->Child(file->Name() + QStringLiteral(".bak")) : std::nullopt;
      if (!backup || backup->Directory()) return NewError(2, QStringLiteral("SafeSave Failure"));
    }

    QSaveFile stream(file->NativePath());
    if (!stream.open(QIODevice::WriteOnly)) return NewError(qint64(stream.error()), QStringLiteral("Invalid File"));
    // The write may only fill Qt's buffer: its failure to reach the disk shows
    // at the flush, and the commit would not notice it.
    if (stream.write(data) != data.size() || !stream.flush()) {
      const RuntimeException failure = NewError(qint64(stream.error()), stream.errorString());
      stream.cancelWriting();
      return failure;
    }

    if (backup) {
      if (backup->Exists() && !backup->Delete()) {
        stream.cancelWriting();
        return NewError(backup->LastErrorCode(), QStringLiteral("SafeSave Failure"));
      }
      FolderItem old = *file;
      if (!old.Rename(backup->Name())) {
        stream.cancelWriting();
        return NewError(old.LastErrorCode(), QStringLiteral("SafeSave Failure"));
      }
    }
    if (!stream.commit()) return NewError(qint64(stream.error()), stream.errorString());
    return std::nullopt;
  } catch (const RuntimeException& error) {
    return error;
  }
}

std::optional<FolderItem> GetGrandchild(const std::optional<FolderItem>& folder, const QString& path) {
  if (!folder) return std::nullopt;
  std::optional<FolderItem> item = folder;
  for (const QString& piece : path.split(u'\\', Qt::SkipEmptyParts)) {
    item = item->Child(piece);
    if (!item) return std::nullopt;
  }
  return item;
}

void InstallPdfPrintService(PdfPrintService service) { PrintService() = std::move(service); }

qint64 PrintPDF(const FolderItem& file, QObject* window) {
  const PdfPrintService& service = PrintService();
  return service ? service(file, window) : -1;
}

qint64 macPrintPDF(const FolderItem& file, QObject* window) {
  Q_UNUSED(file);
  Q_UNUSED(window);
  return -1;
}

}  // namespace Universals
