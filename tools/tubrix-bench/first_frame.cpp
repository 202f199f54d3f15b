#include <cstdio>

#include "app/game.h"
#include "harness/measures.h"
#include "tools/tubrix-bench/modes.h"

namespace bench {

// The game starts exactly as it does for a player and stops at its first presented frame.
int firstFrame(const Options& options) {
    Jeu jeu({.samples = options.samples});
    std::int64_t presentedUs = 0;
    jeu.executer({.keepRunning = [&] { return presentedUs == 0; },
                  .onPresent = [&] { presentedUs = bootTimeUs(); }});
    std::printf("first-frame first_frame_us_since_exec=%lld first_frame_us_since_main=%lld",
                static_cast<long long>(presentedUs - processStartBootUs()),
                static_cast<long long>(presentedUs - options.mainStartUs));
    return 0;
}

}  // namespace bench
