// The figures are only worth comparing if the game's tool and the reference programs take them
// alike: the same percentile rule, the same reading of the process start.
#include "harness/measures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NearestRank, PicksTheSmallestSampleWithTheShareAtOrBelowIt) {
    struct Case {
        std::vector<double> samples;
        double percent;
        double expected;
    };
    const std::vector<double> hundred = [] {
        std::vector<double> v;
        for (int i = 100; i >= 1; --i) v.push_back(i);  // unsorted on purpose
        return v;
    }();
    const Case cases[] = {
        {{}, 50, 0},   // nothing measured
        {{7}, 50, 7},  // one sample is every percentile
        {{7}, 99, 7},
        {{3, 1, 2}, 50, 2},     // rank ceil(1.5) = 2
        {{4, 1, 3, 2}, 50, 2},  // an even count takes the lower middle, no averaging
        {{4, 1, 3, 2}, 99, 4},
        {{4, 1, 3, 2}, 0, 1},  // rank 0 is clamped to the first
        {hundred, 99, 99},     // exactly 99 % at or below
        {hundred, 50, 50},
        {{10, 20, 30, 1000}, 75, 30},  // an outlier beyond the rank is not reached
    };
    for (const Case& c : cases)
        EXPECT_EQ(bench::nearestRank(c.samples, c.percent), c.expected)
            << "percent " << c.percent << " of " << c.samples.size() << " samples";
}

TEST(StartTicks, ReadsField22AfterTheCommandName) {
    // Fields 3 to 21 as the kernel writes them, then the start time, then the rest.
    const std::string middle = "S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 ";
    const std::string tail = " 99 100 101";
    struct Case {
        std::string line;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"1234 (tubrix-bench) " + middle + "424242" + tail, 424242},
        {"1234 (a b) c) d) " + middle + "77" + tail, 77},  // ')' and spaces in the name
        {"1234 (x) " + middle + "5", 5},                   // nothing after the field
        {"1234 (x) S 1 2", -1},                            // cut short
        {"1234 (x) " + middle + "12ab" + tail, -1},        // not a number
        {"no parenthesis at all", -1},
        {"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(bench::startTicksFromStat(c.line), c.expected) << c.line;
}

TEST(StartTicks, TheProcessStartedBeforeNowOnTheBootClock) {
    const std::int64_t started = bench::processStartBootUs();
    EXPECT_GT(started, 0);
    EXPECT_LE(started, bench::bootTimeUs());
}

}  // namespace
