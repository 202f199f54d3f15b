#pragma once

// What the player hears: the sounds the game asks for, a contact heard at its first frame only,
// and how loud it all is. The game is silent while the player has muted it (M, shown by a mark
// in a corner for a moment), while it is paused, and while its window is in the background.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/anim/tick_animation.h"
#include "form/sound_mark.h"
#include "form/sounds.h"

// A contact renewed within this many frames of the last is heard as the same one, so a ball
// held between two surfaces for a moment does not buzz.
inline constexpr std::uint64_t kTramesDeSilence = 5;

class Sonorisation {
  public:
    struct Crochets {
        std::function<void(Son)> son;  // unset: silence
        // From 0 (silent) to 1, reached over `fondu` seconds.
        std::function<void(float volume, float fondu)> volume;
    };
    // What a contact sounds like, each with its own last frame.
    enum class Contact : std::uint8_t { Raquette, Obstacle };

    // `marque` and `aniMarque`, the timer animation that ages it, must outlive this. The game
    // starts muted or not, and at `niveau` (0 to 1), as the player left it.
    Sonorisation(Crochets crochets, MarqueSon& marque, engine::TickAnimation& aniMarque, bool coupe,
                 float niveau);

    void emettre(Son son);
    // A contact in frame `trame`: heard only when none came in the frames just before.
    void contact(Contact contact, std::uint64_t trame);

    // M: muted, or heard again; the mark shows which.
    void basculer(bool enPause);
    bool coupe() const { return coupe_; }
    // The player's volume, 0 to 1.
    void regler(float niveau, bool enPause);
    // The window has the player's attention, or has lost it: the sound fades in or out gently.
    void attention(bool attentif, bool enPause);
    // Paused or playing again: the sound follows at once.
    void pause(bool enPause);

  private:
    void ajuster(bool enPause, float fondu);

    Crochets crochets_;
    MarqueSon& marque_;
    engine::TickAnimation& aniMarque_;
    bool coupe_;
    float niveau_;
    bool attentif_ = true;
    float volumeDonne_ = 1;                         // the latest volume handed to the hook
    std::array<std::uint64_t, 2> derniereTrame_{};  // by Contact
};
