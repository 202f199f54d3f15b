/*
 * Keeps the settings in force in memory and brings them to disk through one path. The constructor
 * reads the file once and, from how that read ended, decides whether the file may be replaced at
 * all and whether it must first be copied aside. A change goes into `valeurs_` at once; the values
 * from before it serve as the baseline that tells what this game altered. `enregistrer` then reads
 * the file again under the folder's lock, puts only those differences over it and replaces it.
 */
#include "form/player_settings.h"

#include <chrono>
#include <string>
#include <utility>

#include "engine/files/atomic_file.h"
#include "engine/files/folder_lock.h"
#include "engine/files/kept_copy.h"
#include "form/file_reasons.h"

namespace {

std::string nonEnregistres(const std::string& raison) {
    return "Les réglages n'ont pas pu être enregistrés (" + raison +
           ") : ils valent pour cette partie seulement.";
}
}  // namespace

ReglagesJoueur::ReglagesJoueur(Options options, Avertissements& avertissements)
    : options_(std::move(options)), avertissements_(avertissements) {
    // With no file, `valeurs_` keeps its defaults and `enregistrer` returns at once, so changes
    // still work for the run.
    if (!options_.fichier) return;
    if (options_.heureFichiers)
        engine::removeStaleTemporaries(*options_.fichier,
                                       options_.heureFichiers() - engine::kStaleTemporaryAge);
    lu_ = reglages::lireFichier(*options_.fichier);
    valeurs_ = lu_.valeurs;
    signalerLecture();
}

void ReglagesJoueur::signalerLecture() {
    using engine::ReadEnding;
    const std::string fichier = "Les réglages (" + options_.fichier->string() + ")";
    switch (lu_.fin) {
        case ReadEnding::Whole:
        case ReadEnding::Missing:
            break;
        case ReadEnding::DanglingLink:
        case ReadEnding::NotRegular:
        case ReadEnding::ForeignLink:
        case ReadEnding::CannotOpen:
            // Nothing sets this back to true: even if the file becomes readable later, this run
            // writes no settings.
            remplacable_ = false;
            avertissements_.avertir(
                Avertissement::ReglagesIllisibles,
                fichier + " n'ont pas pu être lus (" +
                    raisonDeLecture(lu_.fin, lu_.erreur, "64 Kio") +
                    ") : le jeu part des réglages par défaut, qui valent pour cette partie "
                    "seulement.");
            return;
        case ReadEnding::ReadFailed:
        case ReadEnding::TooLarge:
            copierAvantDeRemplacer_ = true;
            avertissements_.avertir(Avertissement::ReglagesIllisibles,
                                    fichier + " n'ont pas pu être lus en entier (" +
                                        raisonDeLecture(lu_.fin, lu_.erreur, "64 Kio") +
                                        ") : le jeu part des réglages par défaut ; au premier "
                                        "changement, l'ancien fichier sera d'abord copié à côté.");
            return;
    }
    if (lu_.fautes.empty()) return;
    copierAvantDeRemplacer_ = true;
    const bool une = lu_.fautes.size() == 1;
    avertissements_.avertir(
        Avertissement::ReglagesIllisibles,
        fichier + " contiennent " +
            (une ? std::string("une ligne") : std::to_string(lu_.fautes.size()) + " lignes") +
            " que le jeu ne comprend pas (" + lu_.fautes.front() +
            ") : " + (une ? "ce réglage garde sa valeur" : "ces réglages gardent leur valeur") +
            " par défaut ; au premier changement, l'ancien fichier sera d'abord copié à côté.");
}

void ReglagesJoueur::changer(const std::function<void(reglages::Reglages&)>& changement) {
    // With a change waiting, the baseline is from before the first waiting one. A setting dragged
    // from 8 to 5, then another changed here: `avant` still holds 8, so both differences are
    // written.
    const reglages::Reglages avant = avantAttente_.value_or(valeurs_);
    // Dropped before the write, so a write that fails does not leave its change waiting.
    avantAttente_.reset();
    changement(valeurs_);
    reglages::borner(valeurs_);
    // Compared after `borner`: a value it brings back to the old one, or a drag that ends where it
    // began, writes nothing.
    if (valeurs_ != avant) enregistrer(avant);
}

void ReglagesJoueur::changerPlusTard(const std::function<void(reglages::Reglages&)>& changement) {
    // Only the first waiting change sets the baseline: through 8, 7, 6 it stays 8.
    if (!avantAttente_) avantAttente_ = valeurs_;
    changement(valeurs_);
    reglages::borner(valeurs_);
}

void ReglagesJoueur::enregistrerEnAttente() {
    // The empty change makes `changer` compare with the waiting baseline and write if anything
    // differs.
    if (avantAttente_) changer([](reglages::Reglages&) {});
}

// What this game changed goes over what is on disk now, under the folder's lock, so a second
// copy of the game loses none of its own changes.
void ReglagesJoueur::enregistrer(const reglages::Reglages& avant) {
    if (!options_.fichier || !remplacable_) return;
    const std::filesystem::path& fichier = *options_.fichier;
    std::error_code sansDossier;
    std::filesystem::create_directories(fichier.parent_path(), sansDossier);
    // Held until the function returns. The read must come after it, or a write made by another
    // copy in between would be overwritten.
    const engine::FolderLock verrou(fichier.parent_path());
    reglages::Lecture maintenant = reglages::lireFichier(fichier);
    reglages::Reglages aEcrire = valeurs_;
    switch (maintenant.fin) {
        case engine::ReadEnding::Whole:
            // Starts from the disk's values: if this game took one setting from 8 to 5 while
            // another copy set a second to 3, the file gets 5 and 3. `valeurs_` is not updated, so
            // this game goes on with its own second value.
            aEcrire = maintenant.valeurs;
            reglages::appliquerChangements(avant, valeurs_, aEcrire);
            // Judged afresh from this read, whatever the read at start had found.
            copierAvantDeRemplacer_ = !maintenant.fautes.empty();
            lu_ = std::move(maintenant);
            break;
        case engine::ReadEnding::Missing:  // removed meanwhile: written again from this game's
            copierAvantDeRemplacer_ = false;
            lu_ = {};
            break;
        default:
            // Whatever is there now is kept: copied aside whole first, or not replaced at all
            // when it cannot be (no regular file of the player's, or unreadable).
            copierAvantDeRemplacer_ = true;
            lu_ = {};
            break;
    }
    // A failed copy leaves both the old file and the flag as they are, so the new values stay in
    // memory only.
    if (copierAvantDeRemplacer_ && !mettreDeCote()) return;
    try {
        const std::string octets = reglages::ecrire(aEcrire, lu_);
        engine::replaceFileAtomically(fichier, octets);
        // Reached only once the replacement succeeded, so `lu_` describes the bytes now in the
        // file.
        lu_ = reglages::lire(octets);
        // Called with the folder's lock still held.
        if (options_.ecrits) options_.ecrits();
    } catch (const engine::FileError& e) {
        avertissements_.avertir(Avertissement::ReglagesNonEnregistres, nonEnregistres(raisonDe(e)),
                                e.what());
    }
}

// Needs `options_.fichier` to be set, which `enregistrer` has checked, and runs under its lock so
// the file copied is the one just read.
bool ReglagesJoueur::mettreDeCote() {
    const std::filesystem::path& fichier = *options_.fichier;
    try {
        const std::filesystem::path copie =
            engine::keepCopyAside(fichier, fichier.string() + ".illisible");
        copierAvantDeRemplacer_ = false;
        avertissements_.avertir(
            Avertissement::ReglagesGardes,
            "L'ancien fichier des réglages est gardé sous " + copie.string() + ".");
        return true;
    } catch (const engine::FileError& e) {
        avertissements_.avertir(
            Avertissement::ReglagesNonEnregistres,
            nonEnregistres("l'ancien fichier n'a pas pu être copié à côté : " + raisonDe(e)),
            e.what());
        return false;
    }
}
