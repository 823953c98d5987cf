#include "app/basMain_Documents.h"

#include "core/AppPaths.h"
#include "core/MessageStrings.h"
#include "core/Universals.h"
#include "core/VersionControl.h"
#include "framework/SystemShell.h"

namespace basMain {

namespace {

const QString kLogoName = QStringLiteral("logo");

}  // namespace

std::optional<FolderItem> GetReportLogoFile(bool forWriting) {
  try {
    const std::optional<FolderItem> data = AppPaths::GetDataFolder();
    if (!data || !data->Exists()) return std::nullopt;
    std::optional<FolderItem> preferred = data->Child(kLogoName);
    if (preferred && (preferred->Exists() || forWriting)) return preferred;
    std::optional<FolderItem> images = AppPaths::GetImagesFolder().Child(kLogoName);
    if (images && images->Exists()) return images;
  } catch (const std::exception&) {
    // No logo: reports go without one.
  }
  return std::nullopt;
}

void MoveLogo() {
  try {
    std::optional<FolderItem> target = GetReportLogoFile(true);
    if (!target || target->Exists()) return;

    const std::optional<FolderItem> legacy =
        Universals::GetGrandchild(AppPaths::GetApplicationFolder(), QStringLiteral("Library\\Images\\logo.bmp"));
    if (legacy && legacy->Exists() && !legacy->Directory()) {
      FolderItem source = *legacy;
      source.CopyFileTo(*target);
      if (source.LastErrorCode() == 0) return;
      MessageStrings::MessageBoxLinesAL(QStringLiteral(
          "Your report logo file could not be copied to the preferred location for this version of Alimora. You may "
          "need to reimport it."));
    }

    const std::optional<FolderItem> images = GetReportLogoFile(false);
    if (images && images->Exists() && !images->Directory() && !(*images == *target)) {
      FolderItem source = *images;
      source.CopyFileTo(*target);
    }
  } catch (const std::exception&) {
    // The program goes on with the logo it has, or none.
  }
}

void ShowPDF(const std::optional<FolderItem>& file) {
  try {
    if (!file || !file->Exists() || file->Directory()) {
      MessageStrings::MessageBoxAL(QStringLiteral("The PDF file was not found."));
      return;
    }
    if (!SystemShell::OpenFile(file->NativePath())) {
      MessageStrings::MessageBoxAL(QStringLiteral(
          "The PDF file could not be opened. Please make sure you have a default PDF reader installed on your "
          "computer."));
    }
  } catch (const std::exception&) {
    MessageStrings::MessageBoxAL(QStringLiteral("The PDF file could not be opened due to an error."));
  }
}

QString HelpFileName(qint64 edition) {
  return edition == 1 ? QStringLiteral("AlimoraProHelpFile.pdf") : QStringLiteral("AL48OpsManualv12.pdf");
}

void OpenHelpFile() {
  // The edition follows the product tier.
  const QString name = HelpFileName(VersionControl::ProductTier());
  const std::optional<FolderItem> help = AppPaths::GetLibraryFolder().Child(QStringLiteral("Help"));
  ShowPDF(help ? help->Child(name) : std::nullopt);
}

}  // namespace basMain
