/*
 * Lays the options out in one column, the volume, the check boxes of kCases, then two buttons, and
 * copies the settings in force into them. The constructor makes every control and sets the public
 * pointers, so montrer and afficher use them unchecked. Only the volume slider gets a handler
 * here; the other controls are left to whoever holds the panel.
 */
#include "form/options_panel.h"

#include <string>

#include "levels/couleurs.h"

using namespace engine::ui;

namespace {
constexpr float kLargeur = 360;
constexpr float kHauteur = 316;
constexpr float kCote = 24;   // the controls' distance from the panel's sides
constexpr float kLigne = 26;  // from one row's top to the next
constexpr float kCase = 22;   // a check box's height
constexpr float kTexte = 14;  // the captions' size

// clang-format off
struct Case {
    const char* nom;
    const char* legende;
    // Which pointer of the panel receives the box once it is made.
    CheckBox* PanneauOptions::*membre;
};
const Case kCases[] = {
    {"chkSon",             "Son",                        &PanneauOptions::chkSon},
    {"chkPleinEcran",      "Plein écran",                &PanneauOptions::chkPleinEcran},
    {"chkSouvenirFenetre", "Se souvenir de la fenêtre",  &PanneauOptions::chkSouvenirFenetre},
    {"chkAntialiasing",    "Antialiasing",               &PanneauOptions::chkAntialiasing},
    {"chkAcceleration",    "Clavier : accélération",     &PanneauOptions::chkAcceleration},
    {"chkRetourAuCentre",  "Clavier : retour au centre", &PanneauOptions::chkRetourAuCentre},
    {"chkFantome",         "Fantôme",                    &PanneauOptions::chkFantome},
};
// clang-format on

std::string enPourcent(int volume) {
    return std::to_string(volume) + " %";
}
}  // namespace

PanneauOptions::PanneauOptions(Control& racine)
    : modal_(racine, "Options", "Options", {kLargeur, kHauteur}, kPanneauDessus) {
    float y = kHautTitre;
    modal_.texte("lTitreVolume", "Volume", {kCote, y, 70, kCase}, kTexte);
    sldVolume = &modal_.placer<Slider>("sldVolume", {kCote + 74, y, 180, kCase}, 0, 100, 5);
    lVolume = &modal_.texte("lVolume", "", {kCote + 262, y, 50, kCase}, kTexte);
    lVolume->setHorizontalAlign(TextAlign::Right);
    // The handler keeps `this`, so the panel must stay at the address where it was built.
    sldVolume->onChange = [this](int v) {
        lVolume->setText(enPourcent(v));
        if (volumeChange) volumeChange(v);
    };
    int ordre = 0;
    sldVolume->tabOrder = ordre++;
    engine::FontSpec police;
    police.size = kTexte;
    for (const Case& c : kCases) {
        y += kLigne;
        CheckBox& caseACocher =
            modal_.placer<CheckBox>(c.nom, {kCote, y, kLargeur - 2 * kCote, kCase}, c.legende);
        caseACocher.setFont(police);
        caseACocher.setColor(couleurs::claWhite);
        caseACocher.tabOrder = ordre++;
        this->*c.membre = &caseACocher;
    }
    // Seven check boxes bring y from 46 to 228, so the buttons run from 268 to 300, 16 above the
    // panel's bottom. Another row in kCases needs kHauteur raised by kLigne.
    y += kLigne + 14;
    // Two buttons and three gaps of kCote fill the width: (360 - 72) / 2 = 144 each, at x 24 and
    // 192.
    const float largeurBouton = (kLargeur - 3 * kCote) / 2;
    btnCommandes = &modal_.bouton("btnCommandes", "Commandes", {kCote, y, largeurBouton, 32});
    btnRetour = &modal_.bouton("btnRetourOptions", "Retour",
                               {2 * kCote + largeurBouton, y, largeurBouton, 32});
    btnCommandes->tabOrder = ordre++;
    btnRetour->tabOrder = ordre++;
}

void PanneauOptions::montrer(UiRoot& surcouches) {
    modal_.montrer(surcouches, sldVolume);
}

void PanneauOptions::afficher(const reglages::Reglages& valeurs, std::optional<bool> pleinEcran) {
    sldVolume->setValue(valeurs.volume);
    // The caption starts empty, so it is written here without counting on setValue to call
    // onChange.
    lVolume->setText(enPourcent(valeurs.volume));
    // The box says sound on, the setting says muted, hence the inversion.
    chkSon->setChecked(!valeurs.muet);
    chkPleinEcran->setChecked(pleinEcran.value_or(false));
    chkPleinEcran->setEnabled(pleinEcran.has_value());
    chkSouvenirFenetre->setChecked(valeurs.souvenirFenetre);
    chkSouvenirFenetre->setEnabled(pleinEcran.has_value());
    chkAntialiasing->setChecked(valeurs.antialiasing);
    chkAcceleration->setChecked(valeurs.acceleration);
    chkRetourAuCentre->setChecked(valeurs.retourAuCentre);
    chkFantome->setChecked(valeurs.fantome);
}
