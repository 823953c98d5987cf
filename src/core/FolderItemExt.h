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
// dots and blanks. Empty when nothing usable is left or the result is longer
// than kMaxFileNameLength.
inline constexpr qsizetype kMaxFileNameLength = 200;
QString CleanFileName(const QString& name);

}  // namespace FolderItemExt
