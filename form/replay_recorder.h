#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/replay_file.h"
#include "levels/empreinte.h"

// Keeps what makes the level being played happen, from the moment it begins, so that a level
// played to its end can be kept as a replay. The room for the inputs is taken once: recording
// allocates nothing while the game plays.
class Enregistreur {
  public:
    // Inputs a level can hold. Every pointer move is kept, since each one places the paddle
    // from where the one before left it: this holds over ten minutes of dragging with a mouse
    // that reports a move every timer event, and a minute with one that reports ten. A level
    // with more is played as usual and not kept.
    static constexpr std::size_t kPlace = 65'536;

    explicit Enregistreur(std::size_t place = kPlace) : place_(place) {
        evenements_.reserve(place);
    }

    // A level begins through `depart.chemin`, `minuterie` timer events into the run.
    void commencer(const rejeu::Depart& depart, std::uint64_t minuterie);
    // The level the path built: its number and fingerprint.
    void niveauConstruit(std::int32_t niveau, std::uint32_t empreinte);
    // An input the level took, `minuterie` timer events into the run, with the fingerprint of
    // the game's state as the input found it.
    void noter(const rejeu::Entree& entree, std::uint64_t minuterie, std::uint32_t etat);
    // The level ended `minuterie` timer events into the run: its replay, unless it held more
    // inputs than there was room for. Nothing is recorded until the next level begins.
    // `etat` is the fingerprint of the game's state at the end.
    std::optional<rejeu::Rejeu> terminer(const rejeu::Fin& fin, std::uint64_t minuterie,
                                         std::uint32_t etat, std::string versionJeu);
    // The level was left before its end.
    void abandonner() { enCours_ = false; }
    bool enCours() const { return enCours_; }

  private:
    std::uint32_t depuisDebut(std::uint64_t minuterie) const;

    std::size_t place_;
    bool enCours_ = false;
    bool deborde_ = false;
    rejeu::Depart depart_;
    std::uint64_t debut_ = 0;
    Empreinte trace_;
    std::vector<rejeu::Evenement> evenements_;
};
