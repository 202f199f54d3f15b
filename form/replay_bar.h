#pragma once

// While a replay is watched, at the top of the view: which level it is and how fast it goes,
// and the player's hold on it (pause, the speeds, the way out), for the mouse and a finger alike.

#include <cstdint>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shapes.h"

class BarreRejeu {
  public:
    // The speeds the player can watch at, in timer events a period.
    static constexpr int kVitesses[] = {1, 2, 4};

    // Built hidden, over every child of `racine` so far.
    explicit BarreRejeu(engine::ui::Control& racine);

    void montrer(std::int32_t niveau);
    void cacher() { barre_->setVisible(false); }
    bool visible() const { return barre_->visible(); }
    // The caption and the pause button as the replay goes: at `vitesse`, or standing still.
    void afficher(int vitesse, bool arrete);
    // Centred at the top of a view `largeur` window units wide.
    void placer(float largeur);

    engine::ui::Label* lRejeu = nullptr;
    engine::ui::Button* btnPauseRejeu = nullptr;
    engine::ui::Button* btnVitesse[std::size(kVitesses)] = {};
    engine::ui::Button* btnSortirRejeu = nullptr;

  private:
    engine::ui::Rectangle* barre_ = nullptr;
    std::int32_t niveau_ = 0;
};
