/*
 * Builds a level's replay: commencer resets everything, noter appends inputs and folds their times
 * and the game's state into a running trace, and terminer seals the result.
 */
#include "form/replay_recorder.h"

#include <utility>

void Enregistreur::commencer(const rejeu::Depart& depart, std::uint64_t minuterie) {
    enCours_ = true;
    deborde_ = false;
    depart_ = depart;
    debut_ = minuterie;
    trace_ = {};
    evenements_.clear();
}

void Enregistreur::niveauConstruit(std::int32_t niveau, std::uint32_t empreinte) {
    // Must come after commencer, which overwrites all of depart_.
    depart_.niveau = niveau;
    depart_.empreinte = empreinte;
}

std::uint32_t Enregistreur::depuisDebut(std::uint64_t minuterie) const {
    // A level begun at event 400 gives 600 at event 1000.
    return static_cast<std::uint32_t>(minuterie - debut_);
}

void Enregistreur::noter(const rejeu::Entree& entree, std::uint64_t minuterie, std::uint32_t etat) {
    if (!enCours_ || deborde_) return;
    if (evenements_.size() == place_) {
        // Stays set until commencer, so terminer refuses a level missing even one input.
        deborde_ = true;
        return;
    }
    const std::uint32_t avant = depuisDebut(minuterie);
    evenements_.push_back({avant, entree});
    trace_.entier(avant);
    trace_.entier(etat);
}

std::optional<rejeu::Rejeu> Enregistreur::terminer(const rejeu::Fin& fin, std::uint64_t minuterie,
                                                   std::uint32_t etat, std::string versionJeu) {
    if (!std::exchange(enCours_, false) || deborde_) return std::nullopt;
    // Copied, not moved: evenements_ keeps its reserved room for the next level.
    rejeu::Rejeu r{std::move(versionJeu), depart_, evenements_, fin};
    r.fin.evenementsMinuterie = depuisDebut(minuterie);
    trace_.entier(r.fin.evenementsMinuterie);
    trace_.entier(etat);
    r.fin.trace = trace_.valeur();
    return r;
}
