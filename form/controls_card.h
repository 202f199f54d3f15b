#pragma once

// The controls card: how the mouse, the keyboard and the pad play the game, on one panel over
// everything, from the options or by F1 on any screen.

#include "engine/ui/button.h"
#include "form/modal_panel.h"

class CarteCommandes {
  public:
    // Built hidden, over every child of `racine` so far.
    explicit CarteCommandes(engine::ui::Control& racine);

    // Shown with "Retour" focused.
    void montrer(engine::ui::UiRoot& surcouches);
    void cacher() { modal_.cacher(); }
    bool visible() const { return modal_.visible(); }
    void couvrir(float largeur, float hauteur) { modal_.couvrir(largeur, hauteur); }

    engine::ui::Button* btnRetour = nullptr;

  private:
    PanneauModal modal_;
};
