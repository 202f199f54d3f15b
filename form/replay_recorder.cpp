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
    depart_.niveau = niveau;
    depart_.empreinte = empreinte;
}

std::uint32_t Enregistreur::depuisDebut(std::uint64_t minuterie) const {
    return static_cast<std::uint32_t>(minuterie - debut_);
}

void Enregistreur::noter(const rejeu::Entree& entree, std::uint64_t minuterie, std::uint32_t etat) {
    if (!enCours_ || deborde_) return;
    const std::uint32_t avant = depuisDebut(minuterie);
    // A pointer move only places the paddle: of several between two timer events, the last
    // one placed it where the next event found it. A replay gives that one alone, in the state
    // the first found: the trace keeps that state, and nothing of the moves replaced.
    const auto* bouge = std::get_if<rejeu::Pointeur>(&entree);
    if (bouge && bouge->geste == rejeu::Pointeur::Geste::Bouge && !evenements_.empty()) {
        rejeu::Evenement& dernier = evenements_.back();
        const auto* avantLui = std::get_if<rejeu::Pointeur>(&dernier.entree);
        if (dernier.avant == avant && avantLui && avantLui->geste == bouge->geste &&
            avantLui->gauche == bouge->gauche) {
            dernier.entree = entree;
            return;
        }
    }
    if (evenements_.size() == kPlace) {
        deborde_ = true;
        return;
    }
    evenements_.push_back({avant, entree});
    trace_.entier(avant);
    trace_.entier(etat);
}

std::optional<rejeu::Rejeu> Enregistreur::terminer(const rejeu::Fin& fin, std::uint64_t minuterie,
                                                   std::uint32_t etat, std::string versionJeu) {
    if (!std::exchange(enCours_, false) || deborde_) return std::nullopt;
    rejeu::Rejeu r{std::move(versionJeu), depart_, evenements_, fin};
    r.fin.evenementsMinuterie = depuisDebut(minuterie);
    trace_.entier(r.fin.evenementsMinuterie);
    trace_.entier(etat);
    r.fin.trace = trace_.valeur();
    return r;
}
