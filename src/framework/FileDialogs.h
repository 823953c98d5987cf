#pragma once

#include "framework/FileType.h"
#include "framework/FolderItem.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The open-file and save-file dialogs. They ask through the program's prompt
// seam, so a test answers them from its script.
namespace FileDialogs {

// The file chosen among the types given (any file when none are); none when
// the user cancelled.
std::optional<FolderItem> GetOpenFolderItem(const QList<FileType>& types, const QString& title = QString());

// The files chosen together among the types given; none when the user
// cancelled.
QList<FolderItem> GetOpenFolderItems(const QList<FileType>& types, const QString& title = QString());

// The place chosen to save to, the proposed name filled in; none when the
// user cancelled.
std::optional<FolderItem> GetSaveFolderItem(const QList<FileType>& types, const QString& proposedName,
                                            const QString& title = QString());

// The folder chosen; none when the user cancelled.
std::optional<FolderItem> SelectFolder(const QString& title = QString());

// Where the dialogs open, which the program installs: the folder a dialog
// starts in, and who hears of the folder a file was saved into. Without
// them a dialog leaves the folder to the platform.
struct Folders {
  std::function<QString()> Start;
  std::function<void(const QString& folder)> SavedTo;
};
// Installs them for the whole program; returns the ones it replaces.
Folders InstallFolders(Folders folders);

}  // namespace FileDialogs
