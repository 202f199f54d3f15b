#pragma once

// Clocks and counters the measuring modes read, all of them Linux's own; tubrix-bench and the
// reference programs beside it take them alike, so their figures can be divided one by the other.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Microseconds on CLOCK_BOOTTIME, the clock the kernel counts a process's start time on.
std::int64_t bootTimeUs();
// Seconds on CLOCK_MONOTONIC: the clock the reference programs' tick loop keeps its deadlines on.
double monotonicSeconds();
// Microseconds of CPU time used by the whole process, every thread included (llvmpipe draws
// in worker threads, which a per-thread clock would miss).
std::int64_t processCpuUs();
// Field 22 (start time, in clock ticks since boot) of a /proc/<pid>/stat line, or -1 when the
// line is malformed. The command name in field 2 may hold spaces and parentheses.
std::int64_t startTicksFromStat(const std::string& statLine);
// When this process was started, in CLOCK_BOOTTIME microseconds, or 0 when unknown.
std::int64_t processStartBootUs();
// The largest resident set this process has had, in KiB.
long peakRssKib();
// Nearest rank: the smallest sample with at least `percent` % of the samples at or below it.
double nearestRank(std::vector<double> samples, double percent);

// The figures of a mode's line, printed (without the line's end) by the game's tool and the
// reference programs alike, so the keys outside scripts read are written in one place.
// `--frames`: the CPU and wall time of each frame, in microseconds.
void printFrames(const std::vector<double>& cpuUs, const std::vector<double>& wallUs);
// `--tick-loop`: the time of each tick in seconds, over `seconds` with `presents` pictures and
// `cpuUs` of process CPU time.
void printTickLoop(const std::vector<double>& tickTimes, double seconds, long presents,
                   std::int64_t cpuUs);

}  // namespace bench
