/*
 * Reads the process's clocks and counters from Linux and turns series of samples into printed
 * figures. The start time comes from the process's own stat line, in ticks that are converted to
 * microseconds so that it compares with the boot clock. Both print functions reduce their samples
 * through the same nearest-rank percentile.
 */
#include "harness/measures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace bench {
namespace {
std::int64_t microseconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}
}  // namespace

std::int64_t bootTimeUs() {
    return microseconds(CLOCK_BOOTTIME);
}

double monotonicSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

std::int64_t processCpuUs() {
    return microseconds(CLOCK_PROCESS_CPUTIME_ID);
}

std::int64_t startTicksFromStat(const std::string& statLine) {
    // Fields are counted after the last ')', which closes the command name whatever it holds.
    const auto close = statLine.rfind(')');
    // The state letter, field 3, starts two characters after the parenthesis, past a space, which
    // is why the count below begins at 3.
    if (close == std::string::npos || close + 2 > statLine.size()) return -1;
    std::istringstream rest(statLine.substr(close + 2));
    std::string field;
    for (int index = 3; index <= 22 && rest >> field; ++index) {
        if (index != 22) continue;
        char* end = nullptr;
        const long long ticks = std::strtoll(field.c_str(), &end, 10);
        // The whole field must be a number: trailing characters or a negative value make the line
        // malformed.
        return *end == '\0' && ticks >= 0 ? ticks : -1;
    }
    return -1;
}

std::int64_t processStartBootUs() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    const std::int64_t ticks = startTicksFromStat(line);
    // An unreadable file leaves the line empty, which parses as -1 and gives 0. Multiplying first
    // keeps the fraction of a second: 250 ticks at 100 per second give 2,500,000.
    return ticks < 0 ? 0 : ticks * 1'000'000 / sysconf(_SC_CLK_TCK);
}

long peakRssKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double nearestRank(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // For 4 samples, 50 % gives rank 2 and 99 % gives ceil(3.96) = 4, the largest. The clamp lifts
    // the rank 0 of a 0 % request to 1, as ranks count from 1.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * samples.size()));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

void printFrames(const std::vector<double>& cpuUs, const std::vector<double>& wallUs) {
    std::printf(
        "frames frames=%zu frame_cpu_us_median=%.0f frame_cpu_us_p99=%.0f "
        "frame_wall_us_median=%.0f frame_wall_us_p99=%.0f",
        cpuUs.size(), nearestRank(cpuUs, 50), nearestRank(cpuUs, 99), nearestRank(wallUs, 50),
        nearestRank(wallUs, 99));
}

// `seconds` divides every rate and must not be zero. CPU time sums all threads, so the percentage
// can pass 100: 3,000,000 us over 2 s prints 150.0.
void printTickLoop(const std::vector<double>& tickTimes, double seconds, long presents,
                   std::int64_t cpuUs) {
    std::vector<double> intervals;
    // n ticks give n - 1 intervals; with fewer than two ticks the list is empty and both figures
    // print as 0.
    for (std::size_t i = 1; i < tickTimes.size(); ++i)
        intervals.push_back((tickTimes[i] - tickTimes[i - 1]) * 1000.0);
    std::printf(
        "tick-loop seconds=%.3f ticks_per_s=%.2f presents_per_s=%.2f "
        "tick_interval_ms_median=%.3f tick_interval_ms_p99=%.3f process_cpu_percent=%.1f",
        seconds, static_cast<double>(tickTimes.size()) / seconds,
        static_cast<double>(presents) / seconds, nearestRank(intervals, 50),
        nearestRank(intervals, 99), 100.0 * static_cast<double>(cpuUs) / 1e6 / seconds);
}

}  // namespace bench
