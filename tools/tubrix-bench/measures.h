#pragma once

// Clocks and counters the measuring modes read; all of them Linux's own.

#include <cstdint>
#include <vector>

namespace bench {

// Microseconds on CLOCK_BOOTTIME, the clock the kernel's process start time is counted on.
std::int64_t bootTimeUs();
// Microseconds of CPU time used by the whole process, every thread included.
std::int64_t processCpuUs();
// When this process was started, in CLOCK_BOOTTIME microseconds (field 22 of /proc/self/stat).
std::int64_t processStartBootUs();
// The largest resident set this process has had, in KiB.
long peakRssKib();
// Nearest rank: the smallest sample with at least p % of the samples at or below it.
double nearestRank(std::vector<double> samples, double percent);

}  // namespace bench
