#pragma once

// The game's screens reached as a player reaches them, on the real form at 640 x 360, with
// every click and action recorded by name before the game handles it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/ui_root.h"
#include "form_fixture.h"

namespace tubrix_test {

class EcransDuJeu : public FormeDeTest {
  public:
    EcransDuJeu();

    engine::ui::Control& operator[](std::string_view name);
    template <class T>
    T& get(std::string_view name) {
        return dynamic_cast<T&>((*this)[name]);
    }

    // Each leaves `clicks` empty, so a test sees only its own.
    void showIntro();           // as the window opens
    void showMenu();            // a click on the intro, then a menu tick (which centres it)
    void showPlay();            // "Jouer" from the menu, once the level has dissolved in
    void showMessage();         // play lost: the message panel
    void openLevelSelection();  // "Sélectionner" from the menu, every level reached
    void openResults();         // "Statistiques" from the menu
    void showLives(int lives);  // the lives bar as play shows that many

    // Names of controls clicked and actions executed, in order.
    std::vector<std::string> clicks;
    engine::ui::UiRoot& ui;

  private:
    void recordClicks(engine::ui::Control& control);
};

}  // namespace tubrix_test
