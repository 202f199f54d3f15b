#pragma once

// The records: each level's fewest bounces, and its record run to watch again where the game
// kept its replay. Opened from the menu screen, over it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "form/modal_panel.h"

class PanneauRecords {
  public:
    static constexpr std::size_t kNiveaux = 10;

    // Built hidden, over every child of `racine` so far.
    explicit PanneauRecords(engine::ui::Control& racine);

    // A level's row: its record as the results file has it (empty: never won), and whether
    // its record run can be watched.
    struct Ligne {
        std::string record;
        bool revoir = false;
    };
    // Shown with the first "Revoir" that can be clicked focused, or "Retour".
    void montrer(engine::ui::UiRoot& surcouches, const std::vector<Ligne>& lignes);
    void cacher() { modal_.cacher(); }
    bool visible() const { return modal_.visible(); }
    void couvrir(float largeur, float hauteur) { modal_.couvrir(largeur, hauteur); }

    // Told the level whose record run the player asked to watch, from 1.
    std::function<void(std::int32_t)> revoir;

    std::array<engine::ui::Label*, kNiveaux> lRecord{};
    std::array<engine::ui::Button*, kNiveaux> btnRevoir{};
    engine::ui::Button* btnRetour = nullptr;

  private:
    PanneauModal modal_;
};
