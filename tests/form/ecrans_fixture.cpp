/*
 * Puts a recording wrapper round the click handlers of the form's rectangles and buttons and round
 * its actions, once, at construction, so the names land in one list in firing order. The screen
 * methods then drive the real form by clicks and ticks and lean on one another: the message goes
 * through play, play through the menu, the menu through the intro. They empty the list last, which
 * drops their own clicks.
 */
#include "ecrans_fixture.h"

#include <stdexcept>

#include "acces_test.h"
#include "engine/ui/button.h"
#include "engine/ui/shapes.h"

namespace tubrix_test {

using engine::ui::Control;

EcransDuJeu::EcransDuJeu() : ui(form.surcouches) {
    recordClicks(ui.root());
    for (const auto& action : form.ActionList1.actions()) {
        auto handled = action->onExecute;
        action->onExecute = [this, handled](engine::ui::Action& sender) {
            clicks.push_back(sender.name());
            if (handled) handled(sender);
        };
    }
}

void EcransDuJeu::recordClicks(Control& control) {
    if (dynamic_cast<engine::ui::Rectangle*>(&control) ||
        dynamic_cast<engine::ui::Button*>(&control)) {
        // The old handler is copied before it is replaced; a control without one is recorded all
        // the same.
        auto handled = control.onClick;
        control.onClick = [this, handled](Control& sender) {
            clicks.push_back(sender.name());
            if (handled) handled(sender);
        };
    }
    for (const auto& child : control.children()) recordClicks(*child);
}

Control& EcransDuJeu::operator[](std::string_view name) {
    Control* control = ui.root().findByName(name);
    if (!control) throw std::out_of_range("no control named " + std::string(name));
    return *control;
}

void EcransDuJeu::showIntro() {
    EXPECT_EQ(form.jeu, ejIntro);
    clicks.clear();
}

void EcransDuJeu::showMenu() {
    if (form.jeu == ejIntro) form.affichage3DClick();
    // Only the intro or the menu can lead here; from play or a message this fails, and ends this
    // function but not its caller.
    ASSERT_EQ(form.jeu, ejMenu);
    tick();
    clicks.clear();
}

void EcransDuJeu::showPlay() {
    if (form.jeu != ejJeu) {
        showMenu();
        cliquer(*form.Button1);
    }
    while (form.aniTransition->running()) tick();  // the level dissolves in
    ASSERT_EQ(form.jeu, ejJeu);
    clicks.clear();
}

void EcransDuJeu::showMessage() {
    if (form.jeu != ejPerdu) {
        showPlay();
        form.jeu = ejPerdu;  // as the play step leaves it when the last life goes
        tick();
    }
    ASSERT_TRUE(form.layMessage->visible());
    clicks.clear();
}

void EcransDuJeu::openLevelSelection() {
    showMenu();
    if (form.recSelectionNiveau->visible()) cliquer(*form.btnRetour);
    // Level n + 1 opens on a result for level n, so the last level needs none of its own.
    form.Statistiques->resize(kNombreNiveaux - 1, "1");  // a result for every level but the last
    cliquer(*form.Button5);
    clicks.clear();
}

void EcransDuJeu::openResults() {
    showMenu();
    cliquer(*form.Button3);
    clicks.clear();
}

void EcransDuJeu::showLives(int lives) {
    form.nbVie = lives;
    AccesTest::AfficherVies(form);
}

}  // namespace tubrix_test
