#include "app/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace AppPaths {

FolderItem GetLibraryFolder() {
  const QString configured = qEnvironmentVariable("ALIMORA_LIBRARY_DIR");
  if (!configured.isEmpty()) return FolderItem(configured);
  if (QCoreApplication::instance() != nullptr) {
    const FolderItem beside(QCoreApplication::applicationDirPath() + QStringLiteral("/library"));
    if (beside.Directory()) return beside;
  }
  return FolderItem(QDir::current().filePath(QStringLiteral("library")));
}

FolderItem GetImagesFolder() {
  return FolderItem(GetLibraryFolder().NativePath() + QStringLiteral("/Images"));
}

}  // namespace AppPaths
