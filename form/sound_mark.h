#pragma once

// A small speaker in the top-left corner, shown for a moment after the player mutes or unmutes
// the game: with its waves when the game is heard, crossed out when it is silent. It takes no
// pointer, and fades out by itself on the form's timer.

#include "engine/ui/control.h"
#include "engine/ui/label.h"

class HautParleur;

class MarqueSon {
  public:
    // How long it shows, in timer events, the last of them fading.
    static constexpr int kDuree = 150;
    static constexpr int kFondu = 30;

    // Builds it, hidden, over the children `racine` has so far.
    explicit MarqueSon(engine::ui::Control& racine);

    // Shows `coupe` (muted or not), fully opaque, and starts its moment again.
    void montrer(bool coupe);
    // One timer event later; false once it is hidden.
    bool vieillir();
    bool visible() const;
    bool coupe() const;
    engine::ui::Control& dessin();

  private:
    HautParleur* dessin_ = nullptr;
    engine::ui::Label* croix_ = nullptr;  // shown while the game is muted
    int age_ = kDuree;
};
