// The results file kept safe: read at start, read again and merged at each record (another
// copy of the game may have written), replaced atomically, copied aside first when it could not
// be read whole, and every problem told to the player in their words.

#include "form/player_results.h"

#include <chrono>
#include <string>
#include <utility>

#include "engine/files/documents.h"
#include "engine/files/folder_lock.h"
#include "engine/files/kept_copy.h"
#include "form/file_reasons.h"

namespace {
constexpr const char* kNomFichier = "tubrix.txt";

std::string lienEtranger(const std::string& chemin) {
    return "Le fichier des résultats (" + chemin +
           ") est un lien posé par un autre utilisateur dans un dossier partagé : il n'est ni lu "
           "ni suivi, les résultats de cette partie restent en mémoire.";
}

std::string resultatsLus(std::size_t n) {
    return std::to_string(n) + (n > 1 ? " résultats" : " résultat");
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

ResultatsJoueur::ResultatsJoueur(Options options, Avertissements& avertissements)
    : options_(std::move(options)), avertissements_(avertissements) {}

std::string ResultatsJoueur::codeset() const {
    return options_.codeset.empty() ? engine::systemCodeset() : options_.codeset;
}

std::string ResultatsJoueur::chemin() {
    std::optional<std::filesystem::path> dossier = options_.documents;
    if (!dossier) {
        const engine::DocumentsLookup trouve =
            options_.environnement ? engine::findDocumentsFolder(options_.environnement)
                                   : engine::findDocumentsFolder();
        signalerListeDesDossiers(trouve);
        dossier = trouve.folder;
    }
    // With no usable home folder there is nowhere that is the player's: rather than the root
    // of the file system or the working folder, the results stay in memory for the run.
    if (!dossier) return {};
    return (*dossier / kNomFichier).string();
}

// The desktop's list of the user's folders was there but could not be read: the player learns
// why their results are not where that list may have said.
void ResultatsJoueur::signalerListeDesDossiers(const engine::DocumentsLookup& trouve) {
    const std::string raison = raisonDeLecture(trouve.listEnding, trouve.listError, "64 Kio");
    // None, or a link to nothing: as good as none, for the desktop too.
    if (raison.empty() || trouve.listEnding == engine::ReadEnding::DanglingLink) return;
    avertissements_.avertir(Avertissement::ListeDesDossiers,
                            "La liste des dossiers de l'utilisateur (" +
                                trouve.folderList.string() + ") n'a pas pu être lue (" + raison +
                                ") : les résultats sont enregistrés dans " +
                                (trouve.folder ? trouve.folder->string() : std::string("?")) + ".");
}

std::vector<std::string> ResultatsJoueur::charger(const std::string& chemin) {
    if (options_.heureFichiers)
        engine::removeStaleTemporaries(chemin,
                                       options_.heureFichiers() - engine::kStaleTemporaryAge);
    lu_ = resultats::lireFichier(chemin, codeset());
    std::vector<std::string> entrees = lu_.entrees();
    signalerLecture(chemin, entrees.size());
    return entrees;
}

// Tells the player what loading found that they should know about.
void ResultatsJoueur::signalerLecture(const std::string& chemin, std::size_t entrees) {
    using engine::ReadEnding;
    const std::string fichier = "Le fichier des résultats (" + chemin + ")";
    switch (lu_.fin) {
        case ReadEnding::Whole:
        case ReadEnding::Missing:
            break;
        case ReadEnding::DanglingLink:
            avertissements_.avertir(Avertissement::LienMort, lienMort(chemin));
            break;
        case ReadEnding::ForeignLink:
            avertissements_.avertir(Avertissement::LienEtranger, lienEtranger(chemin));
            break;
        case ReadEnding::NotRegular:
            avertissements_.avertir(Avertissement::PasUnFichier, pasUnFichier(chemin));
            break;
        case ReadEnding::CannotOpen:
            // Nothing could be read, so nothing can be copied aside: the file stays as it is.
            copierAvantDeRemplacer_ = true;
            avertissements_.avertir(Avertissement::LectureIncomplete,
                                    fichier + " n'a pas pu être ouvert (" +
                                        raisonEnClair(lu_.erreur) +
                                        ") : il n'est pas remplacé, les résultats de cette "
                                        "partie restent en mémoire.");
            break;
        case ReadEnding::ReadFailed:
        case ReadEnding::TooLarge: {
            copierAvantDeRemplacer_ = true;
            const std::string raison =
                lu_.fin == ReadEnding::TooLarge
                    ? "il est trop long : le jeu n'en garde que ce qui tient en 1 Mio"
                    : raisonEnClair(lu_.erreur);
            avertissements_.avertir(
                Avertissement::LectureIncomplete,
                fichier + " n'a pas pu être lu en entier (" + raison + "). Le jeu continue avec " +
                    resultatsLus(entrees) +
                    " ; au prochain record, l'ancien fichier sera d'abord copié à côté.");
            break;
        }
    }
    if (lu_.sansMarque) {
        copierAvantDeRemplacer_ = true;
        avertissements_.avertir(Avertissement::EncodageDevine,
                                fichier +
                                    " est en UTF-16 sans sa marque d'ordre des octets : il est lu "
                                    "comme tel. Au prochain record, l'ancien fichier sera d'abord "
                                    "copié à côté, et le nouveau portera la marque.");
    }
    if (const std::size_t n = lu_.illisibles())
        avertissements_.avertir(
            Avertissement::LignesIllisibles,
            fichier + " contient " +
                (n > 1 ? std::to_string(n) +
                             " lignes illisibles : elles sont gardées telles quelles et "
                             "comptent comme des niveaux réussis."
                       : std::string("1 ligne illisible : elle est gardée telle quelle et "
                                     "compte comme un niveau réussi.")));
}

// The list in memory is the reference: a failed write keeps it, and the next record tries
// again. What could not be read is never lost: the old file is copied aside first, and left
// as it is when the copy fails.
std::vector<std::string> ResultatsJoueur::enregistrer(const std::string& chemin,
                                                      const std::vector<std::string>& entrees) {
    if (chemin.empty()) {
        avertissements_.avertir(
            Avertissement::SansDossier,
            "Aucun dossier personnel utilisable n'a été trouvé : les résultats de cette "
            "partie restent en mémoire et ne seront pas enregistrés.");
        return entrees;
    }
    // Another copy of the game may have written since this one read the file: under the
    // folder's lock, what is on disk now is read again and merged in, so neither loses a level.
    const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
    std::error_code sansDossier;
    std::filesystem::create_directories(dossier, sansDossier);  // the write says if it cannot
    const engine::FolderLock verrou(dossier);
    const std::vector<std::string> fusion = relire(chemin, entrees);
    if (copierAvantDeRemplacer_ && !mettreDeCote(chemin)) return fusion;
    try {
        engine::replaceFileAtomically(chemin, resultats::ecrire(fusion, lu_, codeset()));
        if (options_.ecrits) options_.ecrits();
    } catch (const engine::FileError& e) {
        signalerEcriture(chemin, e);
    } catch (const std::exception& e) {
        avertissements_.avertir(Avertissement::EcritureImpossible, ecritureImpossible(""),
                                e.what());
    }
    return fusion;
}

std::vector<std::string> ResultatsJoueur::relire(const std::string& chemin,
                                                 const std::vector<std::string>& entrees) {
    using engine::ReadEnding;
    resultats::Lecture maintenant = resultats::lireFichier(chemin, codeset());
    switch (maintenant.fin) {
        case ReadEnding::Missing:  // removed meanwhile: written again as it was read
        case ReadEnding::DanglingLink:
        case ReadEnding::ForeignLink:
        case ReadEnding::NotRegular:  // the write refuses these and says why
        case ReadEnding::CannotOpen:  // nothing read: the lines read at start still serve
            if (maintenant.fin == ReadEnding::CannotOpen) copierAvantDeRemplacer_ = true;
            return entrees;
        case ReadEnding::ReadFailed:
        case ReadEnding::TooLarge:
            // What could not be read is copied aside before the file is replaced.
            copierAvantDeRemplacer_ = true;
            break;
        case ReadEnding::Whole:
            // Read whole now (another copy of the game may have set the old one aside).
            copierAvantDeRemplacer_ = maintenant.sansMarque;
            break;
    }
    lu_ = std::move(maintenant);
    return resultats::fusionner(entrees, lu_.entrees());
}

bool ResultatsJoueur::mettreDeCote(const std::string& chemin) {
    try {
        const std::filesystem::path copie = engine::keepCopyAside(chemin, chemin + ".illisible");
        copierAvantDeRemplacer_ = false;
        avertissements_.avertir(
            Avertissement::CopieGardee,
            "L'ancien fichier des résultats est gardé sous " + copie.string() + ".");
        return true;
    } catch (const engine::FileError& e) {
        avertissements_.avertir(
            Avertissement::CopieImpossible,
            "L'ancien fichier des résultats n'a pas pu être copié à côté (" + raisonDe(e) +
                ") : il n'est pas remplacé, et les nouveaux résultats restent en mémoire.",
            e.what());
        return false;
    }
}

void ResultatsJoueur::signalerEcriture(const std::string& chemin, const engine::FileError& e) {
    switch (e.problem()) {
        case engine::FileProblem::DanglingLink:
            avertissements_.avertir(Avertissement::LienMort, lienMort(chemin), e.what());
            return;
        case engine::FileProblem::NotRegular:
            avertissements_.avertir(Avertissement::PasUnFichier, pasUnFichier(chemin), e.what());
            return;
        case engine::FileProblem::ForeignLink:
            avertissements_.avertir(Avertissement::LienEtranger, lienEtranger(chemin), e.what());
            return;
        case engine::FileProblem::System:
            avertissements_.avertir(Avertissement::EcritureImpossible,
                                    ecritureImpossible(raisonDe(e)), e.what());
            return;
    }
}
