/*
 * Builds the overlay tree for tests and turns its clicks and action runs into one ordered list of
 * names. The constructor sizes the root, builds the controls, then hooks the recorders onto what
 * was built. Tests then pick a screen, and the menu's sub-panels open on top of showMenu. Controls
 * are looked up by name throughout.
 */
#include "overlay_fixture.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_box.h"
#include "engine/ui/shapes.h"
#include "form/overlays.h"

namespace tubrix_test {

using namespace engine::ui;
using engine::FontSlant;
using engine::FontWeight;

OverlayTree::OverlayTree() {
    ui.setSize(640, 360);
    surcouches::construire(ui.root(), actions);
    recordClicks(ui.root());
    for (const auto& action : actions.actions())
        action->onExecute = [this](Action& sender) { clicks.push_back(sender.name()); };
}

// Walks the whole subtree but hooks just rectangles and buttons, derived types included, replacing
// the click handler they had. Controls added later are not recorded.
void OverlayTree::recordClicks(Control& control) {
    if (dynamic_cast<Rectangle*>(&control) || dynamic_cast<Button*>(&control))
        control.onClick = [this](Control& sender) { clicks.push_back(sender.name()); };
    for (const auto& child : control.children()) recordClicks(*child);
}

Control& OverlayTree::operator[](std::string_view name) {
    Control* control = ui.root().findByName(name);
    // A misspelt name stops the test here with that name in the message.
    if (!control) throw std::out_of_range("no control named " + std::string(name));
    return *control;
}

// Sets all five overlays, so the previous screen leaves none showing. A wanted name outside this
// list has no effect.
void OverlayTree::showOnly(std::initializer_list<std::string_view> overlays) {
    for (const char* overlay :
         {"layInfos", "layMessage", "layMenu", "layIntroMessage", "layRebond"}) {
        bool shown = false;
        for (std::string_view wanted : overlays) shown = shown || wanted == overlay;
        (*this)[overlay].setVisible(shown);
    }
}

void OverlayTree::showIntro() {
    showOnly({"layIntroMessage"});
}

void OverlayTree::showPlay() {
    showOnly({"layRebond", "layInfos"});
}

void OverlayTree::showMessage() {
    showOnly({"layRebond", "layInfos", "layMessage"});
}

void OverlayTree::showMenu() {
    showOnly({"layMenu"});
    Control& viewport = ui.root();
    Control& panel = (*this)["recMenu"];
    panel.setPosition(
        {(viewport.width() - panel.width()) / 2, (viewport.height() - panel.height()) / 2});
}

void OverlayTree::openLevelSelection() {
    showMenu();
    Control& panel = (*this)["recSelectionNiveau"];
    panel.setVisible(true);
    // Each row gets half of what layRetour leaves: a panel of 200 with 40 for layRetour gives 80.
    const double rows = (static_cast<double>(panel.height()) - (*this)["layRetour"].height()) / 2;
    (*this)["layBoutonsHaut"].setHeight(static_cast<float>(rows));
}

void OverlayTree::openResults() {
    showMenu();
    (*this)["recStatistiques"].setVisible(true);
}

// With 3 lives, circles 3 to 5 show; with 0, none do.
void OverlayTree::showLives(int lives) {
    for (int circle = 1; circle <= 5; ++circle)
        (*this)["Circle" + std::to_string(circle)].setVisible(circle > 5 - lives);
}

}  // namespace tubrix_test
