/*
 * Builds a fixed-size modal card from a table, one row per input device, with a bold heading on
 * the left, wrapped text on the right and a button below. Positions are computed once, in the
 * constructor; showing, hiding and covering the view are left to the modal panel.
 */
#include "form/controls_card.h"

#include "engine/ui/label.h"

using namespace engine::ui;

namespace {
constexpr float kLargeur = 520;
constexpr float kHauteur = 290;
constexpr float kCote = 20;
constexpr float kTete = 80;  // the width of the column that names the device

// clang-format off
struct Ligne {
    const char* appareil;
    const char* commandes;
    // Set by hand to suit the wrapped text: nothing here measures it, so a longer text may need a
    // larger value.
    float hauteur;
};
const Ligne kLignes[] = {
    {"Souris",  "Appuyez sur la raquette et faites-la glisser ; relâchée, elle revient au "
                "centre. Un clic actionne un bouton, un clic sur un message le fait suivre.",   54},
    {"Clavier", "Flèches ou W A S D (Z Q S D en AZERTY) : la raquette. Échap ou P : pause. "
                "Entrée : valider. M : son. O : options. F1 : cette carte. F11 : plein écran.", 54},
    {"Manette", "Stick gauche ou croix : la raquette. A : valider. B : retour. Start : pause.",  36},
};
// clang-format on
}  // namespace

CarteCommandes::CarteCommandes(Control& racine)
    : modal_(racine, "Commandes", "Commandes", {kLargeur, kHauteur}, kPanneauDessus) {
    float y = kHautTitre;
    for (const Ligne& ligne : kLignes) {
        Label& tete = modal_.texte(std::string("lTete") + ligne.appareil, ligne.appareil,
                                   {kCote, y, kTete, ligne.hauteur}, 14);
        tete.setFontWeight(engine::FontWeight::Bold);
        // The text starts at x = 20 + 80 = 100 and is 520 - 40 - 80 = 400 wide, leaving the same
        // margin of 20 on the right.
        Label& corps =
            modal_.texte(std::string("lCommandes") + ligne.appareil, ligne.commandes,
                         {kCote + kTete, y, kLargeur - 2 * kCote - kTete, ligne.hauteur}, 13);
        corps.setWordWrap(true);
        // The rows advance y by 68, 68 and 50, but the button's top is fixed at 290 - 46 = 244, so
        // another row or a taller one may need a larger kHauteur.
        y += ligne.hauteur + 14;
    }
    btnRetour = &modal_.bouton("btnRetourCommandes", "Retour",
                               {(kLargeur - 160) / 2, kHauteur - 46, 160, 32});
}

void CarteCommandes::montrer(UiRoot& surcouches) {
    modal_.montrer(surcouches, btnRetour);
}
