/*
 * Runs a reference program in one of three measuring modes and prints its figures. parseArguments
 * turns the command line into Options; run then opens the program through the factory, hands it to
 * the chosen mode, and asks it for its extra keys and any screenshot before destroying it. The
 * mode prints first, and run adds the process totals once the program is gone. An exception on the
 * way ends the run with status 1.
 */
#include "bench/anchors/modes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "harness/measures.h"

namespace anchor {
using namespace bench;
namespace {

constexpr double kTickSeconds = 0.010;
// Past this much lateness (a suspended process, a debugger) the deadlines start again from
// now instead of firing a burst of catch-up ticks; below it every missed tick is taken.
constexpr double kGiveUpLateness = 1.0;

// The whole text must be a number: strtod has to consume something and stop at the terminator, so
// "" and "12x" fail. NaN fails the range comparisons.
bool number(const char* text, double min, double max, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= min && out <= max;
}

void frames(const Options& options, Program& program) {
    std::vector<double> cpu, wall;
    // Reserved up front because cpu.push_back runs before the wall clock's second reading: a
    // reallocation there would count in that frame's wall time.
    cpu.reserve(static_cast<std::size_t>(options.frames));
    wall.reserve(static_cast<std::size_t>(options.frames));
    for (long i = 0; i < options.frames; ++i) {
        const std::int64_t cpu0 = processCpuUs(), wall0 = bootTimeUs();
        program.paint();
        cpu.push_back(static_cast<double>(processCpuUs() - cpu0));
        wall.push_back(static_cast<double>(bootTimeUs() - wall0));
    }
    printFrames(cpu, wall);
}

// A stock game loop: a tick at every absolute 10 ms deadline (missed ones taken late, each on
// its own), events waited for in between, and one painted frame after the ticks that came due.
void tickLoop(const Options& options, Program& program) {
    std::vector<double> ticks;
    long presents = 0;
    const double start = monotonicSeconds();
    const std::int64_t cpu0 = processCpuUs();
    double origin = start;
    long long next = 1;  // the index of the next tick counted from the origin
    // Computed from the origin, not from the last tick, so lateness doesn't add up: with next = 3
    // the deadline is origin + 0.030 s.
    auto deadline = [&] { return origin + static_cast<double>(next) * kTickSeconds; };
    // Counted from start, not origin, so restarting the deadlines doesn't lengthen the run.
    auto running = [&] { return monotonicSeconds() - start < options.seconds; };
    bool open = true;
    while (open && running()) {
        open = program.waitForEvents(std::max(deadline() - monotonicSeconds(), 0.0));
        double now = monotonicSeconds();
        if (now - deadline() > kGiveUpLateness) {
            origin = now;
            // Index 0 makes the deadline now itself: one tick fires at once and the next is due 10
            // ms later.
            next = 0;
        }
        bool stepped = false;
        // Woken 35 ms after the origin with next = 1, this takes the ticks due at 10, 20 and 30 ms
        // and leaves the one at 40. The clock is read again after each step, so ticks falling due
        // meanwhile are taken too.
        while (open && now >= deadline()) {
            program.step();
            ticks.push_back(monotonicSeconds());
            ++next;
            stepped = true;
            now = monotonicSeconds();
        }
        if (open && stepped && running()) {
            program.paint();
            ++presents;
        }
    }
    printTickLoop(ticks, monotonicSeconds() - start, presents, processCpuUs() - cpu0);
}

}  // namespace

std::optional<Options> parseArguments(int argc, const char* const* argv) {
    Options options;
    bool haveMode = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        double value = 0;
        // A rejected number has already advanced i, but no later branch matches the same arg, so
        // parsing still ends in nullopt. So does a second mode, since haveMode is set.
        if (arg == "--first-frame" && !haveMode) {
            options.mode = Mode::FirstFrame;
            haveMode = true;
        } else if (arg == "--frames" && !haveMode && hasValue && number(argv[++i], 1, 1e7, value)) {
            options.mode = Mode::Frames;
            options.frames = static_cast<long>(value);
            haveMode = true;
        } else if (arg == "--tick-loop" && !haveMode && hasValue &&
                   number(argv[++i], 0.1, 86400, value)) {
            options.mode = Mode::TickLoop;
            options.seconds = value;
            haveMode = true;
        } else if (arg == "--msaa" && hasValue && number(argv[++i], 0, 16, value)) {
            options.samples = static_cast<int>(value);
        } else if (arg == "--assets" && hasValue) {
            options.assetDirectory = argv[++i];
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    if (!haveMode) return std::nullopt;
    return options;
}

int usage(const char* name) {
    std::fprintf(stderr,
                 "usage: %s (--frames N | --first-frame | --tick-loop S) [--msaa N] "
                 "[--assets DIR] [--screenshot FILE]\n",
                 name);
    return 2;
}

int run(const char* name, const Options& options, const ProgramFactory& open) {
    // Outlives the try block: the keys are read while the program exists but printed after its
    // destruction.
    std::string extra;
    try {
        // The program goes before the run's totals are read, as the game's does: closing the
        // window is part of the run's cost.
        std::unique_ptr<Program> program = open(options);
        switch (options.mode) {
            case Mode::Frames:
                frames(options, *program);
                break;
            case Mode::FirstFrame: {
                program->waitForEvents(0);
                program->paint();
                const std::int64_t presentedUs = bootTimeUs();
                std::printf(
                    "first-frame first_frame_us_since_exec=%lld first_frame_us_since_main=%lld",
                    static_cast<long long>(presentedUs - processStartBootUs()),
                    static_cast<long long>(presentedUs - options.mainStartUs));
                break;
            }
            case Mode::TickLoop:
                tickLoop(options, *program);
                break;
        }
        extra = program->extraKeys();
        if (!options.screenshot.empty() && !program->saveScreenshot(options.screenshot))
            std::fprintf(stderr, "%s: could not write %s\n", name, options.screenshot.c_str());
    } catch (const std::exception& error) {
        // Pushes out any part of the line already printed before the error message appears.
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    std::printf(" run_cpu_ms=%lld peak_rss_kib=%ld%s\n",
                static_cast<long long>(processCpuUs() / 1000), peakRssKib(), extra.c_str());
    return 0;
}

}  // namespace anchor
