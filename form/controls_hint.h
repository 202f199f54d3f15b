#pragma once

// The line that tells a new player how to move the paddle, just above the play view's bottom
// strip, until they first move it. It takes no pointer and moves nothing around it.

#include "engine/ui/label.h"
#include "engine/ui/shapes.h"

class IndiceCommandes {
  public:
    // Built hidden, over every child of `racine` so far.
    explicit IndiceCommandes(engine::ui::Control& racine);

    void montrer(bool montre);
    bool visible() const { return fond_->visible(); }
    // Centred above the bottom strip of a view `largeur` x `hauteur` window units.
    void placer(float largeur, float hauteur);

  private:
    engine::ui::Rectangle* fond_ = nullptr;
};
