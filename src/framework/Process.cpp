#include "framework/Process.h"

#include <cstdio>
#include <cstdlib>

void CrashNiceMBS() {
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}
