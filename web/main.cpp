// The game in a browser page. The results folder is the page's lasting storage (IndexedDB),
// read in before the game starts and written out after each result; the game's loop takes one
// turn per display refresh. The page's address may ask for `?autoplay` (the bot of tubrix-sim
// plays) or `?bench=frames` (the frames measure of tubrix-bench, printed to the console);
// `tubrix_state` answers tubrix-sim's state object.

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/platform/web/page.h"
#include "harness/autoplay.h"
#include "harness/game_state.h"
#include "harness/level_start.h"
#include "harness/measures.h"

namespace {

constexpr const char* kDocuments = "/documents";
constexpr long kBenchFrames = 300;

// The game the page runs, and what its address asked of it. Made by tubrix_start, and deleted
// by the frame callback when the game ends.
struct Page {
    Journal journal;  // before jeu, which tells it what the game says and plays
    std::unique_ptr<Jeu> jeu;
    std::unique_ptr<GameLoop> boucle;  // after jeu: the loop holds references into it
    PiloteAutomatique pilote;
    std::string etat;  // the latest answer to tubrix_state, kept for the page to read
};

// The results folder written out to the page's storage; a failure is told on the console
// (the game itself goes on, with the file in memory). Module.tubrixKept counts the writes that
// reached the storage, for the page's test to wait on. A won record writes twice at once (the
// results, then the record's replay): a write asked for while one is under way is made once
// that one is done, since it copies the whole folder again.
void conserverResultats() {
    // clang-format off
    EM_ASM({
        if (Module.tubrixSyncing) { Module.tubrixSyncAgain = true; return; }
        const copier = () => {
            Module.tubrixSyncing = true;
            Module.tubrixSyncAgain = false;
            FS.syncfs(false, (err) => {
                if (err) console.warn('Tubrix: results not kept:', err);
                else Module.tubrixKept = (Module.tubrixKept || 0) + 1;
                if (Module.tubrixSyncAgain) copier();
                else Module.tubrixSyncing = false;
            });
        };
        copier();
    });
    // clang-format on
}

// One turn of the game per display refresh. When the game ends ("Quitter") or fails, the page
// is taken down with it and says why.
EM_BOOL image(double, void* userData) {
    auto* page = static_cast<Page*>(userData);
    try {
        if (page->boucle->turn(0)) return true;
        engine::web::showOnPage("Tubrix est fermé. Rechargez la page pour rejouer.");
    } catch (const std::exception& error) {
        engine::reportError("Tubrix", error.what());
    }
    delete page;
    EM_ASM({ Module.tubrixPage = 0; });
    return false;
}

// Level 10 past its dissolve with the tick frozen, then frames drawn back to back, each waited
// for (glFinish): tubrix-bench's frames measure. A page has no CPU clock of its own, so the
// CPU keys give the wall time too.
void mesurerImages(Jeu& jeu) {
    TfPrincipale& f = jeu.formulaire();
    lancerNiveau(f, 10);
    f.aniTransition->stop();
    f.aniPrincipale->stopAtCurrent();
    std::vector<double> wall;
    for (long i = 0; i < kBenchFrames; ++i) {
        const double t0 = emscripten_get_now();
        f.affichage3D.invalidate();
        jeu.peindre();
        glFinish();
        wall.push_back((emscripten_get_now() - t0) * 1000.0);
    }
    bench::printFrames(wall, wall);
    std::printf("\n");
}

}  // namespace

extern "C" {

// Starts the game once the results folder is read in; returns the page's handle, which the
// page passes back to tubrix_state.
EMSCRIPTEN_KEEPALIVE Page* tubrix_start(int autoplay, int bench) {
    auto page = std::make_unique<Page>();
    try {
        Journal& journal = page->journal;
        journal.garderTout = false;
        page->jeu = std::make_unique<Jeu>(
            Jeu::Options{.documents = kDocuments,
                         .fichiersEcrits = conserverResultats,
                         .reglages = std::filesystem::path(kDocuments) / "tubrix.conf",
                         .fenetre = false,
                         .ecouter = [&journal](OptionsFormulaire& o, const engine::Clock& horloge) {
                             journal.ecouter(o, horloge);
                         }});
    } catch (const std::exception& error) {
        engine::reportError("Tubrix", error.what());
        return nullptr;
    }
    if (bench) {
        mesurerImages(*page->jeu);
        return nullptr;
    }
    Page* p = page.get();
    LoopHooks hooks;
    if (autoplay) hooks.onTimerEvent = [p] { p->pilote.piloter(p->jeu->formulaire()); };
    page->boucle = page->jeu->boucle(std::move(hooks));
    emscripten_request_animation_frame_loop(image, page.release());
    return p;
}

// For the page's tests: tubrix-sim's state object ("null" without a game).
EMSCRIPTEN_KEEPALIVE const char* tubrix_state(Page* page) {
    if (!page) return "null";
    page->etat = etatJeu(page->jeu->formulaire(), page->jeu->horloge().now(), page->journal);
    return page->etat.c_str();
}
}

int main() {
    // The page's file system starts with a umask of 0777, which would leave a new results file
    // unreadable once it comes back from storage: files get the usual 0644 instead.
    umask(022);
    // clang-format off
    EM_ASM({
        const query = new URLSearchParams(location.search);
        FS.mkdir(UTF8ToString($0));
        FS.mount(IDBFS, {}, UTF8ToString($0));
        FS.syncfs(true, (err) => {
            if (err) console.warn('Tubrix: no stored results:', err);
            Module.tubrixPage = Module._tubrix_start(query.has('autoplay') ? 1 : 0,
                                                     query.get('bench') === 'frames' ? 1 : 0);
            Module.tubrixStarted = true;
        });
    }, kDocuments);
    // clang-format on
    return 0;
}
