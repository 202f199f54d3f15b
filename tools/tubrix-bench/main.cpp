// tubrix-bench: the real game in a measuring mode, printing one line of key=value figures that
// sit beside those of reference programs (see docs/PERFORMANCE.md).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "harness/measures.h"
#include "levels/niveau.h"
#include "tools/tubrix-bench/modes.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: tubrix-bench (--frames N | --first-frame | --tick-loop S [--level N] "
                 "[--slow-frame MS]) [--msaa N]\n");
    return 2;
}

// Accepts the text only if strtod consumes all of it and the value lies in the closed range, so
// "12x", an empty word and NaN are refused. `out` is overwritten even on failure.
bool nombre(const char* text, double min, double max, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= min && out <= max;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options options;
    // Taken before any other work, because the first-frame mode subtracts it from the time of the
    // first picture.
    options.mainStartUs = bench::bootTimeUs();
    // Just the character type follows the environment; number formatting stays in the "C" locale,
    // so strtod and printf keep the decimal point.
    std::setlocale(LC_CTYPE, "");
    int (*mode)(const bench::Options&) = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        double value = 0;
        // `!mode` sends a second mode option to the usage message. In the branches below, hasValue
        // is tested before ++i, so argv is not read past its last argument.
        if (arg == "--first-frame" && !mode) {
            mode = bench::firstFrame;
        } else if (arg == "--frames" && !mode && hasValue && nombre(argv[++i], 1, 1e7, value)) {
            mode = bench::frames;
            options.frames = static_cast<long>(value);
        } else if (arg == "--tick-loop" && !mode && hasValue &&
                   nombre(argv[++i], 0.1, 86400, value)) {
            mode = bench::tickLoop;
            options.seconds = value;
        } else if (arg == "--level" && hasValue && nombre(argv[++i], 1, kNombreNiveaux, value) &&
                   value == static_cast<int>(value)) {
            // A fraction such as 2.5 fails the comparison above and ends in the usage message, so
            // this cast loses nothing.
            options.level = static_cast<int>(value);
        } else if (arg == "--slow-frame" && hasValue && nombre(argv[++i], 0, 10000, value)) {
            options.slowFrameMs = value;
        } else if (arg == "--msaa" && hasValue && nombre(argv[++i], 0, 16, value)) {
            options.samples = static_cast<int>(value);
        } else {
            return usage();
        }
    }
    if (!mode) return usage();
    try {
        // The mode leaves its output line open, and the printf below completes it; an exception
        // skips that ending and gives status 1.
        const int status = mode(options);
        std::printf(" run_cpu_ms=%lld peak_rss_kib=%ld\n",
                    static_cast<long long>(bench::processCpuUs() / 1000), bench::peakRssKib());
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tubrix-bench: %s\n", error.what());
        return 1;
    }
}
