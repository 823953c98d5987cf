#pragma once

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// The cores, of those this process may run on, that were idlest over a
// fifth of a second: a server confined to a few cores shares them with as
// little else as may be (with none of another test's server confined to
// the machine's first cores). Read before a fork: the child only sets it
// (RunOnCores). No cores: every allowed one.
inline cpu_set_t IdlestCores(int cores) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || cores <= 0 || CPU_COUNT(&allowed) <= cores) {
    return allowed;
  }
  // Idle and waiting ticks per core.
  const auto idle = [] {
    std::vector<unsigned long long> ticks(CPU_SETSIZE, 0);
    if (FILE* stat = std::fopen("/proc/stat", "r")) {
      char line[512];
      while (std::fgets(line, sizeof line, stat) != nullptr) {
        int cpu = -1;
        unsigned long long user = 0, nice = 0, system = 0, idleTicks = 0, wait = 0;
        if (std::sscanf(line, "cpu%d %llu %llu %llu %llu %llu", &cpu, &user, &nice, &system, &idleTicks, &wait) == 6 &&
            cpu >= 0 && cpu < CPU_SETSIZE) {
          ticks[size_t(cpu)] = idleTicks + wait;
        }
      }
      std::fclose(stat);
    }
    return ticks;
  };
  const std::vector<unsigned long long> before = idle();
  ::usleep(200 * 1000);
  const std::vector<unsigned long long> after = idle();
  std::vector<int> candidates;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) candidates.push_back(cpu);
  }
  std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
    return after[size_t(a)] - before[size_t(a)] > after[size_t(b)] - before[size_t(b)];
  });
  cpu_set_t few;
  CPU_ZERO(&few);
  for (int taken = 0; taken < cores; ++taken) CPU_SET(candidates[size_t(taken)], &few);
  return few;
}

// Confines the calling process (a server just forked, say) to those cores.
inline void RunOnCores(const cpu_set_t& cores) { sched_setaffinity(0, sizeof cores, &cores); }
