// The game in a browser page. The results folder is the page's lasting storage (IndexedDB),
// read in before the game starts and written out after each result; the game's loop takes one
// turn per display refresh. The page's address may ask for `?autoplay` (the bot of tubrix-sim
// plays) or `?bench=frames` (the frames measure of tubrix-bench, printed to the console).

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/platform/web/page.h"
#include "tools/autoplay/autoplay.h"

namespace {

constexpr const char* kDocuments = "/documents";
constexpr long kBenchFrames = 300;

// The game the page runs, and what its address asked of it. Made by tubrix_start, and deleted
// by the frame callback when the game ends.
struct Page {
    std::unique_ptr<Jeu> jeu;
    std::unique_ptr<GameLoop> boucle;  // after jeu: the loop holds references into it
    bool autoplay = false;
    PiloteAutomatique pilote;
    std::string etat;  // the latest answer to tubrix_state, kept for the page to read
};

// The results folder written out to the page's storage; a failure is told on the console
// (the game itself goes on, with the file in memory).
void conserverResultats() {
    // clang-format off
    EM_ASM({
        FS.syncfs(false, (err) => { if (err) console.warn('Tubrix: results not kept:', err); });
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

// A results line as a JSON string: whatever bytes the file held, quotes and controls escaped.
std::string enJson(const std::string& texte) {
    std::string out = "\"";
    for (const char c : texte) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            out += "?";
        else
            out += c;
    }
    return out + "\"";
}

double nearestRank(std::vector<double> samples, double percent) {
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * samples.size()));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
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
    const double median = nearestRank(wall, 50), p99 = nearestRank(wall, 99);
    std::printf(
        "frames frames=%zu frame_cpu_us_median=%.0f frame_cpu_us_p99=%.0f "
        "frame_wall_us_median=%.0f frame_wall_us_p99=%.0f\n",
        wall.size(), median, p99, median, p99);
}

}  // namespace

extern "C" {

// Starts the game once the results folder is read in; returns the page's handle, which the
// page passes back to tubrix_state.
EMSCRIPTEN_KEEPALIVE Page* tubrix_start(int autoplay, int bench) {
    auto page = std::make_unique<Page>();
    try {
        page->jeu = std::make_unique<Jeu>(
            Jeu::Options{.documents = kDocuments, .resultatsEcrits = conserverResultats});
    } catch (const std::exception& error) {
        engine::reportError("Tubrix", error.what());
        return nullptr;
    }
    if (bench) {
        mesurerImages(*page->jeu);
        return nullptr;
    }
    page->autoplay = autoplay != 0;
    Page* p = page.get();
    LoopHooks hooks;
    hooks.onTimerEvent = [p] {
        if (p->autoplay) p->pilote.piloter(p->jeu->formulaire());
    };
    page->boucle = page->jeu->boucle(std::move(hooks));
    emscripten_request_animation_frame_loop(image, page.release());
    return p;
}

// For the page's tests: the game's state in a few words, as JSON ("null" without a game).
EMSCRIPTEN_KEEPALIVE const char* tubrix_state(Page* page) {
    if (!page) return "null";
    TfPrincipale& f = page->jeu->formulaire();
    std::string statistiques;
    if (f.Statistiques)
        for (const std::string& ligne : *f.Statistiques)
            statistiques += (statistiques.empty() ? "" : ",") + enJson(ligne);
    const engine::Vec3 r = f.raquetteJoueur->position();
    page->etat =
        "{\"jeu\":\"" + std::string(nomEtatJeu(f.jeu)) + "\"" +
        ",\"events\":" + std::to_string(f.minuterie().events()) +
        ",\"paused\":" + (f.enPause() ? "true" : "false") +
        ",\"gagne\":" + (f.gagne ? "true" : "false") + ",\"raquette\":[" + std::to_string(r.x) +
        "," + std::to_string(r.y) + "],\"statistiques\":[" + statistiques +
        "],\"statistiquesVisibles\":" + (f.recStatistiques->visible() ? "true" : "false") + "}";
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
