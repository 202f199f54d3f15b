#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/clock.h"
#include "engine/scene/renderer.h"
#include "form/fenetre.h"
#include "form/principale.h"
#include "harness/autoplay.h"
#include "harness/game_state.h"
#include "harness/key_autoplay.h"

struct OptionsSimulateur {
    std::filesystem::path documents;  // empty: the real documents folder
    int largeur = kLargeurFenetre;
    int hauteur = kHauteurFenetre;
    std::optional<std::filesystem::path> reglages = {};  // the settings file; unset: defaults
};

// The real form on a manual clock with the null renderer, driven by text commands. Offscreen
// OpenGL is brought up only for the first screenshot.
class Simulateur {
  public:
    Simulateur(ImagesFormulaire images, OptionsSimulateur options);
    ~Simulateur();

    // Runs one script line; answers (one JSON object per line) go to `out`. Returns false when
    // the line gave an error.
    bool executer(const std::string& ligne, int numero, std::ostream& out);
    // Runs every line of `script`; returns the exit status (0, or 1 if any line failed).
    int executerScript(std::istream& script, std::ostream& out);
    // Plays the replay in `fichier` whole and says, in one JSON line on `out`, how its level
    // ended and whether that is what the file claims. Returns 0 when it is, 1 otherwise
    // (a refused or unreadable file included).
    int verifier(const std::filesystem::path& fichier, std::ostream& out);

    TfPrincipale& formulaire() { return *form_; }
    const engine::ManualClock& horloge() const { return clock_; }

  private:
    struct Offscreen;
    using Mots = std::vector<std::string>;
    using Commande = void (Simulateur::*)(const Mots&, std::ostream&);
    struct EntreeCommande {
        const char* nom;
        Commande executer;
    };
    static const EntreeCommande kCommandes[];

    // Time and the window (simulator.cpp).
    void tick(int events);
    void cmdTick(const Mots& m, std::ostream& out);
    void cmdWait(const Mots& m, std::ostream& out);
    void cmdResize(const Mots& m, std::ostream& out);
    // The pointer (pointer_commands.cpp).
    void cmdClick(const Mots& m, std::ostream& out);
    void cmdPress(const Mots& m, std::ostream& out);
    void cmdMove(const Mots& m, std::ostream& out);
    void cmdRelease(const Mots& m, std::ostream& out);
    void cmdWheel(const Mots& m, std::ostream& out);
    void cmdKey(const Mots& m, std::ostream& out);
    void cmdFocus(const Mots& m, std::ostream& out);
    void cmdPad(const Mots& m, std::ostream& out);
    void cmdScale(const Mots& m, std::ostream& out);
    engine::Vec2 pixels(float x, float y) const;
    // The client area in window units, and the drawable pixels per unit.
    void dimensionner(int largeur, int hauteur, float echelle);
    int largeur_ = kLargeurFenetre;
    int hauteur_ = kHauteurFenetre;
    void cmdAutoplay(const Mots& m, std::ostream& out);
    // Replays (replay_commands.cpp).
    void cmdReplay(const Mots& m, std::ostream& out);
    void cliquerNom(const std::string& nom);
    // What the game shows (simulator.cpp, layout.cpp, level.cpp, screenshot.cpp).
    void cmdState(const Mots& m, std::ostream& out);
    void cmdLayout(const Mots& m, std::ostream& out);
    void cmdLevel(const Mots& m, std::ostream& out);
    void cmdScreenshot(const Mots& m, std::ostream& out);
    // What the player would have heard (sound_dump.cpp).
    void cmdSoundDump(const Mots& m, std::ostream& out);
    std::string etat();

    OptionsSimulateur options_;
    Journal journal_;
    engine::ManualClock clock_;
    std::unique_ptr<TfPrincipale> form_;
    std::unique_ptr<Offscreen> offscreen_;
    std::string ligneCourante_;  // the whole line, for commands that take a file name
    // Which bot steers: the one with the pointer, or the one with the arrow keys.
    enum class Autoplay { Non, Souris, Clavier };
    Autoplay autoplay_ = Autoplay::Non;
    PiloteAutomatique pilote_;
    PiloteClavier piloteClavier_;
};
