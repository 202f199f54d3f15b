// What the loaded scene costs: one frame of the game (the traversal with its render callbacks,
// as after every timer event) and one OpenGL picture on this machine's renderer, read back so
// the work is really done. Run the GL cases with SDL_VIDEODRIVER unset under Xvfb, or offscreen.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/gfx/gl_renderer.h"
#include "engine/platform/window.h"
#include "engine/view/timer_event.h"
#include "form/principale.h"

namespace {

std::unique_ptr<TfPrincipale> loadedForm() {
    auto form = std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                                               OptionsFormulaire::avecDocuments("/nonexistent"));
    form->affichage3D.setSize(640, 360);
    return form;
}

void BM_FrameTraversalOnly(benchmark::State& state) {
    auto form = loadedForm();
    engine::NullRenderer nothing;
    for (auto _ : state) form->affichage3D.runFrame(nothing);
}
BENCHMARK(BM_FrameTraversalOnly);

// Arg: samples per pixel (the game's own setting is 4).
void BM_PaintOpenGl(benchmark::State& state) {
    engine::Window window(engine::WindowOptions{.offscreen = true});
    engine::GlRenderer renderer(static_cast<int>(state.range(0)));
    auto form = loadedForm();
    for (auto _ : state) {
        form->affichage3D.paint(renderer);
        benchmark::DoNotOptimize(renderer.readPixels());
    }
}
BENCHMARK(BM_PaintOpenGl)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

// One timer event of play (the player, the ball, the obstacles' motion) and the frame that runs
// the contact callbacks: what a game step costs without drawing.
void BM_PlayStepHeadless(benchmark::State& state) {
    auto form = loadedForm();
    form->jeu = ejMenu;
    form->btnNiveau[9]->click();  // level 10: the most obstacles
    form->aniTransition->stop();
    engine::ManualClock clock;
    for (auto _ : state) {
        engine::runNextTimerEvent(clock, form->minuterie(), form->vue);
        if (form->jeu != ejJeu) {  // keep playing: a new level when one ends
            state.PauseTiming();
            form->jeu = ejMenu;
            form->btnNiveau[9]->click();
            form->aniTransition->stop();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayStepHeadless);

BENCHMARK_MAIN();
