#pragma once

// Gives the enterprise start-up its windows (the connection error dialog,
// the Control key) and the enterprise client the program's quit: the
// application's quit request, and the forced end that follows a refused one.
namespace EnterpriseWindows {

void Install();

}  // namespace EnterpriseWindows
