#pragma once

#include <memory>

class clsRegistry;

// The preferences store of the process, for the logic layer. The program's
// start-up installs the store it loaded from the preferences file; until
// then (and in tests that install none) a store that lives in memory only.
namespace Preferences {

clsRegistry& Store();
void Install(std::shared_ptr<clsRegistry> store);

}  // namespace Preferences
