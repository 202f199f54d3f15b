#pragma once

// The pause menu, centred over the play view while the game stands still: play on, the
// options, back to the menu, or out of the game. It keeps the pointer: a click beside its
// buttons does nothing.

#include "engine/ui/button.h"
#include "form/modal_panel.h"

class PanneauPause {
  public:
    // Built hidden, over every child of `racine` so far.
    explicit PanneauPause(engine::ui::Control& racine);

    // Shown with "Reprendre" focused.
    void montrer(engine::ui::UiRoot& surcouches);
    void cacher() { modal_.cacher(); }
    bool visible() const { return modal_.visible(); }
    void couvrir(float largeur, float hauteur) { modal_.couvrir(largeur, hauteur); }

    engine::ui::Button* btnReprendre = nullptr;
    engine::ui::Button* btnOptions = nullptr;
    engine::ui::Button* btnAbandonner = nullptr;
    engine::ui::Button* btnQuitter = nullptr;

  private:
    PanneauModal modal_;
};
