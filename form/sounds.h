#pragma once

// The game's sounds: what each event of play sounds like, made at start-up from a few numbers.
// Sound only listens to the game: nothing in play waits for or depends on it.

#include <array>
#include <cstdint>

#include "engine/audio/mixer.h"

enum class Son : std::uint8_t {
    Rebond,    // the paddle's first frame of a contact
    Obstacle,  // the ball's first frame against an obstacle
    Agrandir,  // a bonus taken: rising
    Reduire,   // falling
    Vie,       // a two-note chime
    ViePerdue,
    NiveauGagne,
    Perdu,          // "Perdu :("
    Felicitations,  // "Félicitations !": a short phrase
    Clic,           // a button
    Refus,          // a button that cannot act now: a low double buzz
};
inline constexpr std::size_t kNombreDeSons = static_cast<std::size_t>(Son::Refus) + 1;

// Its name in tubrix-sim's record.
const char* nomDuSon(Son son);

// Every sound, synthesised once at `frequence` samples a second.
class SonsDuJeu {
  public:
    explicit SonsDuJeu(int frequence);
    const engine::audio::Samples& operator[](Son son) const {
        return sons_[static_cast<std::size_t>(son)];
    }

  private:
    std::array<engine::audio::Samples, kNombreDeSons> sons_;
};
