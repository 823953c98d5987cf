#include "framework/FileDialogs.h"

#include "core/UserPrompt.h"

namespace FileDialogs {

namespace {

UserPrompt::FileRequest Request(const QList<FileType>& types, const QString& title) {
  UserPrompt::FileRequest request;
  request.mTitle = title;
  for (const FileType& type : types) request.mFilters.append(type.ToString());
  return request;
}

std::optional<FolderItem> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return FolderItem(path);
}

}  // namespace

std::optional<FolderItem> GetOpenFolderItem(const QList<FileType>& types, const QString& title, const QString& folder) {
  UserPrompt::FileRequest request = Request(types, title);
  request.mFolder = folder;
  return Chosen(UserPrompt::Current().AskOpenFile(request));
}

QList<FolderItem> GetOpenFolderItems(const QList<FileType>& types, const QString& title) {
  QList<FolderItem> items;
  for (const QString& path : UserPrompt::Current().AskOpenFiles(Request(types, title))) items.append(FolderItem(path));
  return items;
}

std::optional<FolderItem> GetSaveFolderItem(const QList<FileType>& types, const QString& proposedName,
                                            const QString& title) {
  UserPrompt::FileRequest request = Request(types, title);
  request.mProposedName = proposedName;
  return Chosen(UserPrompt::Current().AskSaveFile(request));
}

std::optional<FolderItem> SelectFolder(const QString& title) {
  UserPrompt::FileRequest request;
  request.mTitle = title;
  return Chosen(UserPrompt::Current().AskFolder(request));
}

}  // namespace FileDialogs
