// The results: loaded once at start, stored at each improvement, listed in the results panel,
// and unlocking the levels of the selection panel.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/files/atomic_file.h"
#include "engine/files/documents.h"
#include "engine/files/kept_copy.h"
#include "form/principale.h"
#include "form/results_file.h"

namespace {
constexpr const char* kNomFichier = "tubrix.txt";
// A save takes milliseconds: a temporary file this old was left by one that was cut short.
constexpr std::chrono::minutes kAgeTemporaireAbandonne{1};

// What the system said, in the player's words.
std::string raisonEnClair(int erreur) {
    switch (erreur) {
        case ENOSPC:
        case EDQUOT:
            return "le disque est plein";
        case EACCES:
        case EPERM:
            return "accès refusé";
        case EROFS:
            return "le disque est en lecture seule";
        case ENOENT:
        case ENOTDIR:
            return "le dossier n'existe pas";
        case EIO:
            return "erreur du disque";
        default:
            return "erreur du système n° " + std::to_string(erreur);
    }
}

std::string resultatsLus(std::size_t n) {
    return std::to_string(n) + (n > 1 ? " résultats" : " résultat");
}

std::string codesetDe(const OptionsFormulaire& options) {
    return options.codeset.empty() ? engine::systemCodeset() : options.codeset;
}

std::string lienMort(const std::string& chemin) {
    return "Le fichier des résultats (" + chemin +
           ") est un lien vers un fichier qui n'existe pas : rien n'y est écrit, les résultats "
           "de cette partie restent en mémoire.";
}

std::string pasUnFichier(const std::string& chemin) {
    return "Le fichier des résultats (" + chemin +
           ") n'est pas un fichier ordinaire (un dossier, par exemple) : il n'est ni lu ni "
           "remplacé, les résultats de cette partie restent en mémoire.";
}

std::string ecritureImpossible(const std::string& raison) {
    return "Les résultats n'ont pas pu être enregistrés" +
           (raison.empty() ? std::string() : " (" + raison + ")") +
           ". Ils restent en mémoire ; le jeu réessaiera au prochain record.";
}
}  // namespace

void TfPrincipale::avertir(Avertissement cause, const std::string& message,
                           const std::string& detail) {
    if (!avertis_.insert(cause).second) return;
    bandeau->montrer(message);
    if (options_.avertir)
        options_.avertir(message);
    else
        std::fprintf(stderr, "Tubrix: %s\n", message.c_str());
    if (!detail.empty()) std::fprintf(stderr, "Tubrix: %s\n", detail.c_str());
}

std::string TfPrincipale::cheminResultats() const {
    const auto dossier = options_.documents ? options_.documents : engine::documentsFolder();
    // With no usable home folder there is nowhere that is the player's: rather than the root
    // of the file system or the working folder, the results stay in memory for the run.
    if (!dossier) return {};
    return (*dossier / kNomFichier).string();
}

void TfPrincipale::ChargerResultats() {
    if (nomFichierStat.empty()) return;
    engine::removeStaleTemporaries(nomFichierStat, kAgeTemporaireAbandonne);
    lu_ = resultats::lireFichier(nomFichierStat, codesetDe(options_));
    *Statistiques = lu_.entrees();
    signalerLecture();
}

// Tells the player what loading found that they should know about.
void TfPrincipale::signalerLecture() {
    using engine::ReadEnding;
    const std::string fichier = "Le fichier des résultats (" + nomFichierStat + ")";
    switch (lu_.fin) {
        case ReadEnding::Whole:
        case ReadEnding::Missing:
            break;
        case ReadEnding::DanglingLink:
            avertir(Avertissement::LienMort, lienMort(nomFichierStat));
            break;
        case ReadEnding::NotRegular:
            avertir(Avertissement::PasUnFichier, pasUnFichier(nomFichierStat));
            break;
        case ReadEnding::CannotOpen:
        case ReadEnding::ReadFailed:
        case ReadEnding::TooLarge: {
            fichierIncomplet_ = true;
            const std::string raison =
                lu_.fin == ReadEnding::TooLarge ? "il dépasse 1 Mio" : raisonEnClair(lu_.erreur);
            avertir(Avertissement::LectureIncomplete,
                    fichier + " n'a pas pu être lu en entier (" + raison +
                        "). Le jeu continue avec " + resultatsLus(Statistiques->size()) +
                        " ; au prochain record, l'ancien fichier sera d'abord copié à côté.");
            break;
        }
    }
    if (const std::size_t n = lu_.illisibles())
        avertir(Avertissement::LignesIllisibles,
                fichier + " contient " +
                    (n > 1 ? std::to_string(n) +
                                 " lignes illisibles : elles sont gardées telles quelles et "
                                 "comptent comme des niveaux réussis."
                           : std::string("1 ligne illisible : elle est gardée telle quelle et "
                                         "compte comme un niveau réussi.")));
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
// again. What could not be read is never lost: the old file is copied aside first, and left
// as it is when the copy fails.
void TfPrincipale::ecrireResultats() {
    if (nomFichierStat.empty()) {
        avertir(Avertissement::SansDossier,
                "Aucun dossier personnel utilisable n'a été trouvé : les résultats de cette "
                "partie restent en mémoire et ne seront pas enregistrés.");
        return;
    }
    if (fichierIncomplet_ && !mettreDeCote()) return;
    try {
        engine::replaceFileAtomically(nomFichierStat,
                                      resultats::ecrire(*Statistiques, lu_, codesetDe(options_)));
        if (options_.resultatsEcrits) options_.resultatsEcrits();
    } catch (const engine::FileError& e) {
        signalerEcriture(e);
    } catch (const std::exception& e) {
        avertir(Avertissement::EcritureImpossible, ecritureImpossible(""), e.what());
    }
}

bool TfPrincipale::mettreDeCote() {
    try {
        const std::filesystem::path copie =
            engine::keepCopyAside(nomFichierStat, nomFichierStat + ".illisible");
        fichierIncomplet_ = false;
        avertir(Avertissement::CopieGardee,
                "L'ancien fichier des résultats est gardé sous " + copie.string() + ".");
        return true;
    } catch (const engine::FileError& e) {
        avertir(Avertissement::CopieImpossible,
                "L'ancien fichier des résultats n'a pas pu être copié à côté (" +
                    raisonEnClair(e.code()) +
                    ") : il n'est pas remplacé, et les nouveaux résultats restent en mémoire.",
                e.what());
        return false;
    }
}

void TfPrincipale::signalerEcriture(const engine::FileError& e) {
    switch (e.problem()) {
        case engine::FileProblem::DanglingLink:
            avertir(Avertissement::LienMort, lienMort(nomFichierStat), e.what());
            return;
        case engine::FileProblem::NotRegular:
            avertir(Avertissement::PasUnFichier, pasUnFichier(nomFichierStat), e.what());
            return;
        case engine::FileProblem::System:
            avertir(Avertissement::EcritureImpossible, ecritureImpossible(raisonEnClair(e.code())),
                    e.what());
            return;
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
