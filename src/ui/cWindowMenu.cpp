#include "ui/cWindowMenu.h"

#include "core/ArrayExt.h"
#include "framework/gui/Window.h"
#include "ui/cWindowMenuItem.h"
#include "ui/iWMWindow.h"

#include <vector>

void cWindowMenu::Event_EnableMenu() { RefreshItems(); }

void cWindowMenu::RemoveWMItems() {
  for (qint64 index = Count() - 1; index >= 0; --index) {
    if (dynamic_cast<cWindowMenuItem*>(Item(index)) != nullptr) Remove(index);
  }
}

void cWindowMenu::RefreshItems() {
  RemoveWMItems();
  // Sort the entries' positions by their titles, then append in that order.
  std::vector<std::unique_ptr<cWindowMenuItem>> entries;
  QVariantList keys;
  QVariantList positions;
  for (Window* window : Windows::FrontToBack()) {
    auto* listed = dynamic_cast<iWMWindow*>(window);
    if (listed == nullptr || !listed->wmDisplayItem()) continue;
    std::unique_ptr<cWindowMenuItem> entry = listed->wmGetItem();
    keys.append(entry->Text());
    positions.append(qint64(entries.size()));
    entries.push_back(std::move(entry));
  }
  if (entries.empty()) return;
  ArrayExt::BinarySortByKey(keys, positions);
  for (const QVariant& position : positions) Append(entries[size_t(position.toLongLong())].release());
}
