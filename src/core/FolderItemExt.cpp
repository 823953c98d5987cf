#include "core/FolderItemExt.h"

#include <QStringList>
#include <algorithm>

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

namespace {

// The text without what no file name may hold.
QString LegalCharacters(const QString& text) {
  QString kept;
  for (const QChar c : text) {
    if (c.unicode() < 32 || c.unicode() == 127 || c == u'/' || c == u'\\' || c == u':') continue;
    kept += c;
  }
  return kept;
}

qsizetype Bytes(const QString& text) { return text.toUtf8().size(); }

// The text cut to at most that many UTF-8 bytes, at the last blank that
// leaves something, else between two characters (never inside one); the
// blanks, commas and dashes left at its end go too.
QString CutToBytes(const QString& text, qsizetype bytes) {
  qsizetype end = 0;
  qsizetype used = 0;
  while (end < text.size()) {
    const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    const qsizetype size = Bytes(text.mid(end, width));
    if (used + size > bytes) break;
    used += size;
    end += width;
  }
  QString cut = text.left(end);
  if (end < text.size() && !text.at(end).isSpace()) {
    const qsizetype blank = cut.lastIndexOf(u' ');
    if (blank > 0) cut.truncate(blank);
  }
  while (!cut.isEmpty() && (cut.back().isSpace() || cut.back() == u',' || cut.back() == u'-')) cut.chop(1);
  return cut;
}

}  // namespace

QString CleanFileName(const QString& name) {
  const QString cleaned = LegalCharacters(name);
  // Leading dots would hide the file, and a name of dots alone names a folder.
  qsizetype start = 0;
  while (start < cleaned.size() && (cleaned.at(start) == u'.' || cleaned.at(start) == u' ')) ++start;
  return cleaned.mid(start).trimmed();
}

QString ProposedFileName(const QString& head, const QStringList& items, const QString& tail, const QString& extension) {
  const QString cleanHead = LegalCharacters(head);
  const QString cleanTail = LegalCharacters(tail);
  QStringList cleanItems;
  for (const QString& item : items) cleanItems << LegalCharacters(item);
  const qsizetype room = kMaxFileNameBytes - Bytes(extension);
  const auto listed = [&](qsizetype shown) {
    QString list = cleanItems.mid(0, shown).join(QStringLiteral(", "));
    if (shown < cleanItems.size()) list += QStringLiteral(" and %1 more").arg(cleanItems.size() - shown);
    return list;
  };
  QString name;
  for (qsizetype shown = cleanItems.size(); shown >= std::min<qsizetype>(1, cleanItems.size()); --shown) {
    name = CleanFileName(cleanHead + listed(shown) + cleanTail);
    if (Bytes(name) <= room) break;
  }
  if (Bytes(name) > room) {
    // Even one item is too long with the head: cut before the tail.
    const QString tailPart = CleanFileName(cleanTail).isEmpty() ? QString() : cleanTail;
    name = CleanFileName(CutToBytes(CleanFileName(cleanHead + listed(std::min<qsizetype>(1, cleanItems.size()))),
                                    room - Bytes(tailPart)) +
                         tailPart);
    if (Bytes(name) > room) name = CutToBytes(name, room);
  }
  return name.isEmpty() ? QString() : name + extension;
}

}  // namespace FolderItemExt
