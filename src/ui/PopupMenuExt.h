#pragma once

#include <QStringList>
#include <QVariant>
#include <optional>

class PopupMenu;

// Filling popup menus from texts and finding rows by their tags. A missing
// popup raises the nil-object failure.
namespace PopupMenuExt {

// Replaces the rows by one row per text; no texts leave the popup empty.
void SetList(PopupMenu* popup, const std::optional<QStringList>& texts);
// The first row whose tag equals the value; -1 when none.
qint64 FindRowTag(const PopupMenu* popup, const QVariant& value);
// Selects the row FindRowTag finds, otherwise the first row (none in an
// empty popup).
void SelectRowTag(PopupMenu* popup, const QVariant& value);

}  // namespace PopupMenuExt
