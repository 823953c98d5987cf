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

QString CleanFileName(const QString& name) {
  QString cleaned;
  for (const QChar c : name) {
    if (c.unicode() < 32 || c.unicode() == 127 || c == u'/' || c == u'\\' || c == u':') continue;
    cleaned += c;
  }
  // Leading dots would hide the file, and a name of dots alone names a folder.
  qsizetype start = 0;
  while (start < cleaned.size() && (cleaned.at(start) == u'.' || cleaned.at(start) == u' ')) ++start;
  cleaned = cleaned.mid(start).trimmed();
  if (cleaned.isEmpty() || cleaned.size() > kMaxFileNameLength) return QString();
  return cleaned;
}

}  // namespace FolderItemExt
