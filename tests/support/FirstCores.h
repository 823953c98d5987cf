#pragma once

#include <sched.h>

// Confines the calling process (a server just forked, say) to the first
// cores of those it may run on.
inline void RunOnFirstCores(int cores) {
  cpu_set_t allowed;
  if (cores <= 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t few;
  CPU_ZERO(&few);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &few);
      ++taken;
    }
  }
  sched_setaffinity(0, sizeof few, &few);
}
