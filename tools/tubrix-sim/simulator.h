#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clock.h"
#include "engine/scene/renderer.h"
#include "form/principale.h"

struct OptionsSimulateur {
    std::filesystem::path documents;  // empty: the real documents folder
    int largeur = 640;
    int hauteur = 360;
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

    TfPrincipale& formulaire() { return *form_; }
    const engine::ManualClock& horloge() const { return clock_; }

  private:
    struct Offscreen;

    void tick(int events);
    std::string etat();
    void capture(const std::filesystem::path& file);

    OptionsSimulateur options_;
    engine::ManualClock clock_;
    engine::NullRenderer nullRenderer_;
    std::unique_ptr<TfPrincipale> form_;
    std::unique_ptr<Offscreen> offscreen_;
};
