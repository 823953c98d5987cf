#include "core/FolderItemExt.h"

namespace FolderItemExt {

std::optional<FolderItem> CoerceExtension(const std::optional<FolderItem>& item, const QString& extension) {
  try {
    if (!item || extension.isEmpty()) return std::nullopt;
    const QString name = item->Name();
    if (name.endsWith(extension, Qt::CaseInsensitive)) return std::nullopt;
    const std::optional<FolderItem> parent = item->Parent();
    if (!parent) return std::nullopt;
    return parent->Child(name + extension);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace FolderItemExt
