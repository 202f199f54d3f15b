#pragma once

// A banner at the top of the window that tells the player, in a few plain words, what happened
// to their results and what the game does about it. One message at a time, the next when "OK"
// is clicked; it lies above the message panel and the menu, never over their buttons.

#include <deque>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/shapes.h"

class BandeauAvertissements {
  public:
    // Builds its controls, hidden, over every other child of `racine`.
    explicit BandeauAvertissements(engine::ui::Control& racine);

    void montrer(const std::string& message);
    void fermer();  // the next message, or none

    engine::ui::Rectangle& panneau() { return *panneau_; }
    engine::ui::Label& texte() { return *texte_; }
    engine::ui::Button& ok() { return *ok_; }

  private:
    engine::ui::Layout* zone_ = nullptr;
    engine::ui::Rectangle* panneau_ = nullptr;
    engine::ui::Label* texte_ = nullptr;
    engine::ui::Button* ok_ = nullptr;
    std::deque<std::string> enAttente_;
};
