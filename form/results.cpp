// The results: loaded once at start, stored at each improvement, listed in the results panel,
// and unlocking the levels of the selection panel.

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/files/atomic_file.h"
#include "engine/files/documents.h"
#include "form/principale.h"
#include "form/results_file.h"

namespace {
constexpr const char* kNomFichier = "tubrix.txt";

std::string codesetDe(const OptionsFormulaire& options) {
    return options.codeset.empty() ? engine::systemCodeset() : options.codeset;
}
}  // namespace

void TfPrincipale::avertir(const std::string& message) {
    if (options_.avertir)
        options_.avertir(message);
    else
        std::fprintf(stderr, "Tubrix: %s\n", message.c_str());
}

std::string TfPrincipale::cheminResultats() const {
    const auto dossier = options_.documents ? options_.documents : engine::documentsFolder();
    // With no home folder at all there is nowhere that is the player's: rather than the root
    // of the file system, the results stay in memory for the run.
    if (!dossier) return {};
    return (*dossier / kNomFichier).string();
}

void TfPrincipale::ChargerResultats() {
    std::error_code erreur;
    if (nomFichierStat.empty() || !std::filesystem::exists(nomFichierStat, erreur)) return;
    const resultats::Lecture lecture = resultats::lireFichier(nomFichierStat, codesetDe(options_));
    *Statistiques = lecture.entrees;
    encodageResultats_ = lecture.encodage;
    if (lecture.probleme.empty()) return;
    fichierIncomplet_ = true;
    avertir("Le fichier des résultats " + nomFichierStat + " n'a pas pu être lu en entier (" +
            lecture.probleme + "). Le jeu continue avec " + std::to_string(lecture.entrees.size()) +
            " résultat(s) ; le fichier sera mis de côté avant d'être réécrit.");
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
    if (record) ecrireResultats();
    return record;
}

// The list in memory is the reference: a failed write keeps it, and the next record tries
// again.
void TfPrincipale::ecrireResultats() {
    if (nomFichierStat.empty()) {
        if (!std::exchange(sansDossierSignale_, true))
            avertir(
                "Aucun dossier personnel n'a été trouvé : les résultats de cette partie ne "
                "pourront pas être enregistrés.");
        return;
    }
    try {
        if (fichierIncomplet_) {
            // What could not be read is not thrown away: the old file is kept beside.
            const std::filesystem::path ancien = nomFichierStat + ".illisible";
            std::filesystem::copy_file(nomFichierStat, ancien,
                                       std::filesystem::copy_options::overwrite_existing);
            avertir("L'ancien fichier des résultats est conservé sous " + ancien.string() + ".");
            fichierIncomplet_ = false;
        }
        engine::replaceFileAtomically(
            nomFichierStat,
            resultats::ecrire(*Statistiques, encodageResultats_, codesetDe(options_)));
    } catch (const std::exception& e) {
        avertir(std::string("Les résultats n'ont pas pu être enregistrés : ") + e.what());
    }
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
