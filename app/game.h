#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "app/game_audio.h"
#include "app/game_loop.h"
#include "app/preparatifs.h"
#include "app/window_surface.h"
#include "engine/gfx/gl_renderer.h"
#include "engine/platform/real_clock.h"
#include "engine/platform/window.h"
#include "form/principale.h"
#include "form/settings_file.h"

// The game as it starts: the window, the renderer, the form on the real clock. The game's own
// entry and the measuring tool both start it here, so both measure the same thing.
class Jeu {
  public:
    struct Options {
        int samples = 4;  // antialiasing samples per pixel; 0 for none
        // Where the results file lives, and who hears that it was written (a browser's page,
        // which keeps that folder); unset, the user's documents folder.
        std::optional<std::filesystem::path> documents = {};
        std::function<void()> fichiersEcrits = {};
        // The player's settings file; unset, the defaults for this run (the measuring tool).
        std::optional<std::filesystem::path> reglages = {};
        // The game's window is the player's to size and remember; a page's canvas is not.
        bool fenetre = true;
        // A replay to watch at once (one that cannot be watched is told in the game's banner).
        std::optional<std::filesystem::path> rejeu = {};
        // Given the form's options once the game has set its own, with the clock it runs on:
        // a page's test listens to what the game says and plays there.
        std::function<void(OptionsFormulaire&, const engine::Clock&)> ecouter = {};
    };

    // Throws with a message for the player when a picture, the window or OpenGL is missing.
    explicit Jeu(Options options);
    ~Jeu();

    TfPrincipale& formulaire() { return *form_; }
    engine::Window& fenetre() { return window_; }
    engine::GlRenderer& rendu() { return renderer_; }
    const engine::RealClock& horloge() const { return clock_; }

    // Paints the picture and presents it, as the loop does when something changed.
    void peindre();

    // Runs the loop until the form is closed or the window is (or the hooks say stop).
    void executer(LoopHooks hooks = {});
    // The same loop, for a caller that takes its turns itself (a browser's frame callback).
    std::unique_ptr<GameLoop> boucle(LoopHooks hooks = {});

  private:
    void brancherFenetre(OptionsFormulaire& formulaire);
    void retenirFenetre();

    // Made on a thread of its own while the window opens, and taken once it is open.
    std::future<Preparatifs> preparatifs_;
    // What the window and the picture open with, read before either; the form reads the file
    // again for everything else, and says what was wrong with it.
    reglages::Reglages depart_;
    bool fenetreReglable_;
    engine::Window window_;
    WindowSurface surface_;
    engine::GlRenderer renderer_;
    engine::RealClock clock_;
    AudioDuJeu audio_;
    std::unique_ptr<TfPrincipale> form_;
    engine::ui::Canvas* canvas_ = nullptr;  // where the overlays are drawn
};
