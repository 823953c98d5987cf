#include "app/AppImages.h"

#include "app/basMain_Documents.h"
#include "core/AppPaths.h"

void AppImages::LoadAppImages() { ImageServer.LoadAppImages(AppPaths::GetImagesFolder()); }

PictureRef AppImages::GetImage(const QString& name) { return ImageServer.GetImage(name, false); }

PictureRef AppImages::GetImageClone(const QString& name, bool withMask, qint64 maskDepth, bool reload) {
  if (name.compare(QStringLiteral("logo"), Qt::CaseInsensitive) == 0) {
    const std::optional<FolderItem> logo = ReportLogoFile();
    return logo ? Picture::Open(logo->NativePath()) : nullptr;
  }
  return ImageServer.GetImageClone(name, withMask, maskDepth, reload);
}

PictureRef AppImages::GetImageCloneAsSet(const QString& name, bool withMask, qint64 maskDepth, bool reload) {
  return ImageServer.GetImageCloneAsSet(name, withMask, maskDepth, reload);
}

std::optional<FolderItem> AppImages::ReportLogoFile() { return basMain::GetReportLogoFile(false); }
