/*
 * Makes a one-line banner from a rectangle and the label inside it, hidden until montrer(true).
 * The constructor gives it a size but no position, so placer must run with the view's size, and
 * again whenever that changes.
 */
#include "form/controls_hint.h"

#include "form/panel_look.h"
#include "levels/couleurs.h"

using namespace engine::ui;

namespace {
constexpr const char* kTexte =
    "Appuyez sur la raquette et faites-la glisser, ou utilisez les flèches (F1 : commandes)";
constexpr float kLargeur = 560;
constexpr float kHauteur = 24;
constexpr float kBandeauBas = 25;  // the lives bar and the level's name below it
constexpr float kEcart = 6;
}  // namespace

IndiceCommandes::IndiceCommandes(Control& racine) {
    fond_ = &racine.add<Rectangle>("indiceCommandes");
    fond_->setSize(kLargeur, kHauteur);
    habillerPanneau(*fond_, kPanneauBandeau);
    fond_->hitTest = false;
    fond_->setVisible(false);
    auto& texte = fond_->add<Label>("lIndiceCommandes", kTexte);
    texte.setAlign(Align::Client);
    texte.setFontSize(13);
    texte.setColor(couleurs::claWhite);
    texte.setHorizontalAlign(TextAlign::Centre);
}

void IndiceCommandes::montrer(bool montre) {
    fond_->setVisible(montre);
}

void IndiceCommandes::placer(float largeur, float hauteur) {
    // In a 640 x 360 view this gives x = (640 - 560) / 2 = 40 and y = 360 - 25 - 6 - 24 = 305.
    fond_->setPosition({(largeur - kLargeur) / 2, hauteur - kBandeauBas - kEcart - kHauteur});
}
