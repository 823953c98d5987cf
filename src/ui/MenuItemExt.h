#pragma once

#include <QString>
#include <memory>

class MenuItem;

// Finding, enabling and removing menu items by name anywhere in a menu tree.
// Names compare ignoring letter case.
namespace MenuItemExt {

// The item with the name: a direct child first, then each sub-menu in order
// by the same rule; nullptr when none. The empty name is searched like any.
MenuItem* ItemByName(const MenuItem* menu, const QString& name);
// The index of the first direct child with the name; -1 when none or when
// the name is empty.
qint64 ItemIndexByName(const MenuItem* menu, const QString& name);
// The parent and index of the first item with the name, depth first in
// order; nullptr and -1 when none or when the name is empty.
void ItemParentAndIndexByName(const MenuItem* menu, const QString& name, MenuItem*& parent, qint64& index);
// Takes the first item with the name (as ItemParentAndIndexByName finds it)
// out of the tree and hands it to the caller; nullptr when none.
std::unique_ptr<MenuItem> RemoveByName(const MenuItem* menu, const QString& name);
// Enables or disables the item with the name in the application's menu bar.
// Never fails: a missing bar or item changes nothing.
void MenuEnableItemByName(const QString& name, bool enabled);

}  // namespace MenuItemExt
