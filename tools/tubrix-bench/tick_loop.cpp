#include <cstdio>
#include <vector>

#include "app/game.h"
#include "tools/tubrix-bench/measures.h"
#include "tools/tubrix-bench/modes.h"
#include "tools/tubrix-sim/autoplay.h"

namespace bench {

// Level 1 played by the bot in the game's own loop, on the real clock, for S seconds.
int tickLoop(const Options& options) {
    Jeu jeu({.samples = options.samples});
    TfPrincipale& f = jeu.formulaire();
    f.jeu = ejMenu;
    f.btnNiveau[0]->click();
    PiloteAutomatique pilote;
    std::vector<double> ticks;
    long presents = 0;
    const double start = jeu.horloge().now();
    const std::int64_t cpu0 = processCpuUs();
    jeu.executer(
        [&] {
            ticks.push_back(jeu.horloge().now());
            pilote.piloter(f);
        },
        [&] { ++presents; }, [&] { return jeu.horloge().now() - start < options.seconds; });
    const double elapsed = jeu.horloge().now() - start;
    const double cpuPercent = 100.0 * static_cast<double>(processCpuUs() - cpu0) / 1e6 / elapsed;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        intervals.push_back((ticks[i] - ticks[i - 1]) * 1000.0);
    std::printf(
        "tick-loop seconds=%.3f ticks_per_s=%.2f presents_per_s=%.2f "
        "tick_interval_ms_median=%.3f tick_interval_ms_p99=%.3f process_cpu_percent=%.1f",
        elapsed, static_cast<double>(ticks.size()) / elapsed,
        static_cast<double>(presents) / elapsed, nearestRank(intervals, 50),
        nearestRank(intervals, 99), cpuPercent);
    return 0;
}

}  // namespace bench
