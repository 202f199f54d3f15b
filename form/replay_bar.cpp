/*
 * Lays out a fixed-width bar with a caption, a pause button, one button per speed and an exit
 * button, and keeps them in step with the playback state it is given. The constructor builds it
 * hidden; montrer sets the level and resets the display, afficher refreshes it, and placer centres
 * it for a view's width. No click is handled here.
 */
#include "form/replay_bar.h"

#include <string>

#include "form/panel_look.h"
#include "levels/couleurs.h"

using namespace engine::ui;

namespace {
constexpr float kHaut = 6;  // below the window's top, where a touch screen's pause button sits
constexpr float kHauteur = 40;
constexpr float kCote = 8;
constexpr float kLegende = 150;
constexpr float kBouton = 44;
constexpr float kBoutonLarge = 84;
constexpr float kEcart = 6;
// Comes to 490. The 3 stands for the entries of kVitesses and must change with them.
constexpr float kLargeur =
    kCote + kLegende + kBoutonLarge + 3 * (kEcart + kBouton) + kEcart + kBoutonLarge + kCote;

std::string nomVitesse(int vitesse) {
    return "×" + std::to_string(vitesse);
}
}  // namespace

BarreRejeu::BarreRejeu(Control& racine) {
    barre_ = &racine.add<Rectangle>("barreRejeu");
    barre_->setVisible(false);
    barre_->setSize(kLargeur, kHauteur);
    habillerPanneau(*barre_, kPanneauBandeau);
    float x = kCote;
    // Moves `x` past each button it makes, so the order of the calls is the order from left to
    // right.
    auto placerBouton = [&](const std::string& nom, const std::string& texte, float largeur) {
        Button& b = barre_->add<Button>(nom, texte);
        b.setBounds({x, 5, largeur, kHauteur - 10});
        x += largeur + kEcart;
        return &b;
    };
    lRejeu = &barre_->add<Label>("lRejeu");
    lRejeu->setBounds({x, 0, kLegende, kHauteur});
    lRejeu->setFontSize(14);
    lRejeu->setColor(couleurs::claWhite);
    lRejeu->setHorizontalAlign(TextAlign::Left);
    x += kLegende;
    btnPauseRejeu = placerBouton("btnPauseRejeu", "Pause", kBoutonLarge);
    for (std::size_t i = 0; i < std::size(kVitesses); ++i)
        btnVitesse[i] = placerBouton("btnVitesse" + std::to_string(kVitesses[i]),
                                     nomVitesse(kVitesses[i]), kBouton);
    btnSortirRejeu = placerBouton("btnSortirRejeu", "Sortir", kBoutonLarge);
}

void BarreRejeu::montrer(std::int32_t niveau) {
    niveau_ = niveau;
    // niveau_ must be set before this call, which puts it in the caption.
    afficher(kVitesses[0], false);
    barre_->setVisible(true);
}

void BarreRejeu::afficher(int vitesse, bool arrete) {
    lRejeu->setText("Rejeu du niveau " + std::to_string(niveau_));
    btnPauseRejeu->setText(arrete ? "Lecture" : "Pause");
    // The current speed's button is the disabled one; the others stay clickable.
    for (std::size_t i = 0; i < std::size(kVitesses); ++i)
        btnVitesse[i]->setEnabled(kVitesses[i] != vitesse);
}

void BarreRejeu::placer(float largeur) {
    barre_->setPosition({(largeur - kLargeur) / 2, kHaut});
}
