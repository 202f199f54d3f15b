/*
 * Builds a modal table with a caption and a replay button for each level, and a return button
 * below. The constructor creates every control once, with empty records. montrer then rewrites
 * each caption and button state, so nothing stays from the showing before.
 */
#include "form/records_panel.h"

#include "form/panel_look.h"

using namespace engine::ui;

namespace {
// The level count must be even: with 11 levels this would be 5, and index 10 would land in a third
// column, past kLargeur.
constexpr std::size_t kRangees = PanneauRecords::kNiveaux / 2;  // two columns
constexpr float kCote = 24;
constexpr float kColonne = 240;  // a level's caption and its button
constexpr float kBouton = 80;
constexpr float kLigne = 32;
constexpr float kLargeur = 2 * kColonne + 3 * kCote;
constexpr float kHauteur = kHautTitre + kRangees * kLigne + 14 + 32 + 18;

std::string legende(std::size_t niveau, const std::string& record) {
    std::string texte = "Niveau " + std::to_string(niveau);
    if (!record.empty()) texte += " : " + record + " rebonds";
    return texte;
}
}  // namespace

PanneauRecords::PanneauRecords(Control& racine)
    : modal_(racine, "Records", "Records", {kLargeur, kHauteur}, kPanneauDessus) {
    int ordre = 0;
    for (std::size_t i = 0; i < kNiveaux; ++i) {
        // Levels run down a column first: index 7 is column 1, row 2, so x is 24 + 264 = 288.
        const float x = kCote + static_cast<float>(i / kRangees) * (kColonne + kCote);
        const float y = kHautTitre + static_cast<float>(i % kRangees) * kLigne;
        const std::string numero = std::to_string(i + 1);
        lRecord[i] = &modal_.texte("lRecord" + numero, legende(i + 1, {}),
                                   {x, y, kColonne - kBouton - 8, kLigne - 6}, 14);
        btnRevoir[i] = &modal_.bouton("btnRevoir" + numero, "Revoir",
                                      {x + kColonne - kBouton, y, kBouton, kLigne - 6});
        btnRevoir[i]->tabOrder = ordre++;
        // The callback keeps `this`, so the panel must not move while its buttons live.
        btnRevoir[i]->onClick = [this, i](Control&) {
            if (revoir) revoir(static_cast<std::int32_t>(i + 1));
        };
    }
    btnRetour = &modal_.bouton("btnRetourRecords", "Retour",
                               {(kLargeur - 120) / 2, kHauteur - 32 - 18, 120, 32});
    btnRetour->tabOrder = ordre++;
}

void PanneauRecords::montrer(UiRoot& surcouches, const std::vector<Ligne>& lignes) {
    Control* premier = btnRetour;
    // Going backwards leaves the lowest level that can be watched in `premier`. Levels beyond the
    // end of `lignes` get an empty row.
    for (std::size_t i = kNiveaux; i-- > 0;) {
        const Ligne ligne = i < lignes.size() ? lignes[i] : Ligne{};
        lRecord[i]->setText(legende(i + 1, ligne.record));
        btnRevoir[i]->setEnabled(ligne.revoir);
        if (ligne.revoir) premier = btnRevoir[i];
    }
    modal_.montrer(surcouches, premier);
}
