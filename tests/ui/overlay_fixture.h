#pragma once

// The game's overlay tree, built by the form's own builder into a 640 x 360 UiRoot, with every
// click recorded instead of handled, plus the visibility changes that make each screen.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/action.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_root.h"

namespace tubrix_test {

class OverlayTree {
  public:
    OverlayTree();

    engine::ui::Control& operator[](std::string_view name);
    template <class T>
    T& get(std::string_view name) {
        return dynamic_cast<T&>((*this)[name]);
    }

    void showIntro();
    void showPlay();
    void showMessage();
    void showMenu();            // also centres the menu panel, as every menu tick does
    void openLevelSelection();  // over the menu; re-splits the two rows of level buttons
    void openResults();         // over the menu
    void showLives(int lives);  // hides the leftmost circles first

    // Names of controls clicked and actions executed, in order.
    std::vector<std::string> clicks;

    engine::ui::ActionList actions;
    engine::ui::UiRoot ui{"affichage3D"};

  private:
    void recordClicks(engine::ui::Control& control);
    void showOnly(std::initializer_list<std::string_view> overlays);
};

}  // namespace tubrix_test
