/*
 * Reads the kernel's clocks and process accounting as plain numbers, and picks percentiles from
 * samples. Process start and bootTimeUs share one time base, so they can be subtracted from each
 * other.
 */
#include "tools/tubrix-bench/measures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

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
std::int64_t processCpuUs() {
    return microseconds(CLOCK_PROCESS_CPUTIME_ID);
}

std::int64_t processStartBootUs() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name (field 2) may hold spaces and parentheses: count fields after its end.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    // Field 22 counts clock ticks. Multiplying first keeps the fraction of a second: 12345 ticks
    // at 100 per second give 123,450,000.
    for (int index = 3; index <= 22 && rest >> field; ++index)
        if (index == 22) return std::stoll(field) * 1'000'000 / sysconf(_SC_CLK_TCK);
    return 0;
}

long peakRssKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double nearestRank(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Ten samples at 95 % give ceil(9.5) = 10, the largest; 0 % gives rank 0, which the clamp
    // raises to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * samples.size()));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

}  // namespace bench
