/*
 * Lays out the pause menu inside a PanneauModal, which does the showing, hiding and covering. The
 * constructor creates the buttons and stores them in public members, whose handlers the form sets
 * afterwards.
 */
#include "form/pause_panel.h"

using namespace engine::ui;

namespace {
constexpr float kLargeur = 280;
constexpr float kHauteur = 246;
constexpr float kBouton = 32;  // a button's height
constexpr float kEcart = 38;   // from one button's top to the next
constexpr float kCote = 40;    // the buttons' distance from the panel's sides
constexpr const char* kAide = "Échap ou P pour reprendre";
}  // namespace

PanneauPause::PanneauPause(Control& racine)
    : modal_(racine, "Pause", "Pause", {kLargeur, kHauteur}, kPanneauPause) {
    // Paired by index with noms below, so both lists must keep the same order; that index is also
    // the tab order.
    Button** boutons[] = {&btnReprendre, &btnOptions, &btnAbandonner, &btnQuitter};
    const char* const noms[][2] = {{"btnReprendre", "Reprendre"},
                                   {"btnOptionsPause", "Options"},
                                   {"btnAbandonner", "Abandonner"},
                                   {"btnQuitterPause", "Quitter"}};
    float y = kHautTitre;
    for (std::size_t i = 0; i < std::size(boutons); ++i, y += kEcart) {
        *boutons[i] =
            &modal_.bouton(noms[i][0], noms[i][1], {kCote, y, kLargeur - 2 * kCote, kBouton});
        (*boutons[i])->tabOrder = static_cast<int>(i);
    }
    // After four buttons y stands 4 * 38 = 152 below kHautTitre, and the help line takes the
    // height left, less 6.
    modal_.texte("lAidePause", kAide, {0, y, kLargeur, kHauteur - y - 6}, 13)
        .setHorizontalAlign(TextAlign::Centre);
}

void PanneauPause::montrer(UiRoot& surcouches) {
    modal_.montrer(surcouches, btnReprendre);
}
