#include <cstdio>
#include <vector>

#include "app/game.h"
#include "harness/level_start.h"
#include "harness/measures.h"
#include "tools/tubrix-bench/modes.h"

namespace bench {

// Level 10 as "Niveau 10" starts it, past its dissolve, with the tick frozen so every frame
// draws the same picture; then N frames painted and presented back to back.
int frames(const Options& options) {
    Jeu jeu({.samples = options.samples});
    jeu.fenetre().setVsync(false);  // every frame drawn and presented, at the machine's pace
    TfPrincipale& f = jeu.formulaire();
    lancerNiveau(f, 10);
    f.aniTransition->stop();           // the dissolve ends: the tick starts again...
    f.aniPrincipale->stopAtCurrent();  // ...and is frozen, so nothing moves
    std::vector<double> cpu, wall;
    cpu.reserve(static_cast<std::size_t>(options.frames));
    wall.reserve(static_cast<std::size_t>(options.frames));
    for (long i = 0; i < options.frames; ++i) {
        const std::int64_t cpu0 = processCpuUs(), wall0 = bootTimeUs();
        f.affichage3D.invalidate();
        jeu.peindre();
        cpu.push_back(static_cast<double>(processCpuUs() - cpu0));
        wall.push_back(static_cast<double>(bootTimeUs() - wall0));
    }
    printFrames(cpu, wall);
    return 0;
}

}  // namespace bench
