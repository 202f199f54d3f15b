#pragma once

// The panel that says the game stands still, centred over the play view, with the keys that
// start it again. It takes no pointer: the form itself takes the click that ends a pause.

#include "engine/ui/label.h"
#include "engine/ui/shapes.h"

class PanneauPause {
  public:
    // Builds its controls, hidden, over every other child of `racine`.
    explicit PanneauPause(engine::ui::Control& racine);

    void montrer(bool montre);
    bool visible() const { return panneau_->visible(); }
    engine::ui::Rectangle& panneau() { return *panneau_; }

  private:
    engine::ui::Rectangle* panneau_ = nullptr;
};
