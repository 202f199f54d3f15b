// The results as the game uses them: loaded once at start, stored at each record, listed in
// the results panel, and unlocking the levels of the selection panel.

#include <algorithm>
#include <string>

#include "form/principale.h"

void TfPrincipale::ChargerResultats() {
    if (nomFichierStat.empty()) return;
    *Statistiques = resultats_.charger(nomFichierStat);
    nettoyerRejeux();
}

bool TfPrincipale::EnregistrerResultat() {
    const auto n = static_cast<std::size_t>(numNiveau);
    std::vector<std::string>& liste = *Statistiques;
    bool record = false;
    if (liste.size() < n) {
        liste.push_back(std::to_string(nbRebond));
        record = true;
    } else if (n >= 1 && nbRebond < resultats::commeNombre(liste[n - 1])) {
        liste[n - 1] = std::to_string(nbRebond);
        record = true;
    }
    // The answer is this run's, whatever another copy of the game wrote meanwhile; the list
    // becomes what was merged with it.
    if (record) liste = resultats_.enregistrer(nomFichierStat, liste);
    return record;
}

void TfPrincipale::actStatistiquesExecute() {
    lstStatistiques->clear();
    for (std::size_t i = 0; i < Statistiques->size(); ++i)
        lstStatistiques->addItem("Niveau " + std::to_string(i + 1) + " : " + (*Statistiques)[i] +
                                 " rebonds");
    recStatistiques->setVisible(true);
}

void TfPrincipale::actSelectionnerNiveauExecute() {
    const double rangee =
        (static_cast<double>(recSelectionNiveau->height()) - layRetour->height()) / 2;
    layBoutonsHaut->setHeight(static_cast<float>(rangee));
    for (engine::ui::Button* bouton : btnNiveau) bouton->setEnabled(false);
    const std::size_t atteints = std::min<std::size_t>(Statistiques->size() + 1, btnNiveau.size());
    for (std::size_t i = 0; i < atteints; ++i) btnNiveau[i]->setEnabled(true);
    recSelectionNiveau->setVisible(true);
}

void TfPrincipale::btnNiveau1Click(engine::ui::Control& sender) {
    LancerPartie(sender.tag);
}
void TfPrincipale::btnRetourClick() {
    recSelectionNiveau->setVisible(false);
}
void TfPrincipale::btnOKClick() {
    recStatistiques->setVisible(false);
}
