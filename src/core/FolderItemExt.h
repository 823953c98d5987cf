#pragma once

#include "framework/FolderItem.h"

#include <QString>
#include <optional>

namespace FolderItemExt {

// The sibling of the item named by its name followed by the extension (with
// its dot), whether or not it exists. None when no change is needed or
// possible: no item, an empty extension, a name that already ends with the
// extension (letter case ignored), or an item without a parent folder.
std::optional<FolderItem> CoerceExtension(const std::optional<FolderItem>& item, const QString& extension);

// A file name made from a name the user gave (a client's, a recipe's, a
// report's): "/", "\", ":" and the control characters removed, then leading
// dots and blanks. Empty when nothing usable is left. Its length is
// ProposedFileName's to mend.
QString CleanFileName(const QString& name);

// The most a file name holds on the disks the program saves to, in bytes of
// its UTF-8 form.
inline constexpr qsizetype kMaxFileNameBytes = 255;
// The name a save dialog proposes: the head, the items joined by ", ", the
// tail and the extension (with its dot), cleaned (CleanFileName) and made to
// fit kMaxFileNameBytes: the last items give way to "and 5 more", then what
// is left before the tail is cut at a word, so the head's start (whose file
// it is), the tail (its date) and the extension stay. Empty when nothing
// usable is left.
QString ProposedFileName(const QString& head, const QStringList& items, const QString& tail, const QString& extension);

}  // namespace FolderItemExt
