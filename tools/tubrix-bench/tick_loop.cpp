#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/game.h"
#include "harness/autoplay.h"
#include "harness/level_start.h"
#include "harness/measures.h"
#include "tools/tubrix-bench/modes.h"

namespace bench {

// A level played by the bot in the game's own loop, on the real clock, for S seconds. A slow
// frame option sleeps after every presented picture, standing in for a slow graphics card: the
// game must still take every tick, each with its own frame.
int tickLoop(const Options& options) {
    Jeu jeu({.samples = options.samples});
    TfPrincipale& f = jeu.formulaire();
    lancerNiveau(f, options.level);
    PiloteAutomatique pilote;
    std::vector<double> ticks;
    long presents = 0, livesLost = 0, levelsEnded = 0;
    engine::CountingRenderer frames;
    int vies = f.nbVie;
    const double start = jeu.horloge().now();
    const std::int64_t cpu0 = processCpuUs();
    LoopHooks hooks;
    hooks.keepRunning = [&] { return jeu.horloge().now() - start < options.seconds; };
    hooks.onTimerEvent = [&] {
        ticks.push_back(jeu.horloge().now());
        if (f.nbVie < vies) livesLost += vies - f.nbVie;
        vies = f.nbVie;
        pilote.piloter(f);
        if (f.jeu == ejGagne || f.jeu == ejPerdu) {
            pilote.lacher(f);
            lancerNiveau(f, options.level);
            vies = f.nbVie;
            ++levelsEnded;
        }
    };
    hooks.onPresent = [&] {
        ++presents;
        if (options.slowFrameMs > 0)
            std::this_thread::sleep_for(
                std::chrono::microseconds(static_cast<long long>(options.slowFrameMs * 1000.0)));
    };
    hooks.frameRenderer = &frames;
    jeu.executer(std::move(hooks));
    const double elapsed = jeu.horloge().now() - start;
    printTickLoop(ticks, elapsed, presents, processCpuUs() - cpu0);
    std::printf(" logical_frames_per_s=%.2f lives_lost=%ld level=%d levels_ended=%ld",
                static_cast<double>(frames.frames) / elapsed, livesLost, options.level,
                levelsEnded);
    return 0;
}

}  // namespace bench
