#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/clock.h"
#include "form/principale.h"

// What the game told the player and let them hear, as the state reports it.
struct Journal {
    std::vector<std::string> avertissements;  // since the start, in order
    // Each sound asked for, or a change of volume.
    struct Entendu {
        double t;
        std::optional<Son> son;  // none: a change of volume
        float volume = 1;
        float fondu = 0;
    };
    // Since the start (tubrix-sim mixes it for `sound-dump`), or, without `garderTout`, only
    // since the last state and at most the latest kGardesSansEtat: a page that plays for
    // hours, asked for its state or not, keeps a few kilobytes.
    std::vector<Entendu> partition;
    bool garderTout = true;
    static constexpr std::size_t kGardesSansEtat = 256;
    std::size_t listes = 0;  // how much of the partition the states have listed

    // The volume as the game set it last.
    float volume() const { return volume_; }

    // Writes into the form's options, ahead of the hooks already there, which still hear
    // everything; `horloge` gives each sound its time.
    void ecouter(OptionsFormulaire& options, const engine::Clock& horloge);

  private:
    void noter(const Entendu& entendu);
    float volume_ = 1;
};

// The state object of tubrix-sim's protocol, which the page answers too: the game at time `t`,
// with what it told the player and, since the last state, what it let them hear.
std::string etatJeu(TfPrincipale& f, double t, Journal& journal);
