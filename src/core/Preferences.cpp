#include "core/Preferences.h"

#include "core/clsRegistry.h"

namespace Preferences {

namespace {
std::shared_ptr<clsRegistry>& Slot() {
  static std::shared_ptr<clsRegistry> store;
  return store;
}
}  // namespace

clsRegistry& Store() {
  if (!Slot()) Slot() = std::make_shared<clsRegistry>();
  return *Slot();
}

void Install(std::shared_ptr<clsRegistry> store) { Slot() = std::move(store); }

}  // namespace Preferences
