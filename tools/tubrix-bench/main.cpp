// tubrix-bench: the real game in a measuring mode, printing one line of key=value figures that
// sit beside those of reference programs (see docs/PERFORMANCE.md).
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "app/game.h"
#include "tools/tubrix-bench/measures.h"

namespace {

const std::int64_t kMainStartUs = bench::bootTimeUs();  // first thing, before main's own work

struct Options {
    std::string mode;
    int samples = 4;
};

int usage() {
    std::fprintf(stderr, "usage: tubrix-bench --first-frame [--msaa N]\n");
    return 2;
}

void printRunFigures(std::int64_t runStartCpuUs) {
    std::printf(" run_cpu_ms=%lld peak_rss_kib=%ld\n",
                static_cast<long long>((bench::processCpuUs() - runStartCpuUs) / 1000),
                bench::peakRssKib());
}

int firstFrame(const Options& options) {
    Jeu jeu({.samples = options.samples});
    std::int64_t presentedUs = 0;
    jeu.executer(
        {}, [&] { presentedUs = bench::bootTimeUs(); }, [&] { return presentedUs == 0; });
    std::printf("first-frame first_frame_us_since_exec=%lld first_frame_us_since_main=%lld",
                static_cast<long long>(presentedUs - bench::processStartBootUs()),
                static_cast<long long>(presentedUs - kMainStartUs));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--first-frame" && options.mode.empty()) {
            options.mode = arg;
        } else if (arg == "--msaa" && i + 1 < argc) {
            options.samples = std::atoi(argv[++i]);
            if (options.samples < 0 || options.samples > 16) return usage();
        } else {
            return usage();
        }
    }
    if (options.mode.empty()) return usage();
    try {
        const std::int64_t cpuAtStart = 0;  // the whole process's CPU time counts
        const int status = firstFrame(options);
        printRunFigures(cpuAtStart);
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tubrix-bench: %s\n", error.what());
        return 1;
    }
}
