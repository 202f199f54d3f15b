#pragma once

// What the game sounds like on this machine: the sounds, the mixer that plays them and the card
// it feeds. The sounds are synthesised on the thread that opens the card, and that thread starts
// once the first picture is shown, since that picture needs neither and would otherwise share
// the cores with them. A sound asked for before they are ready is not heard; the intro asks for
// none.

#include <atomic>
#include <memory>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/platform/audio_output.h"
#include "form/sounds.h"

class AudioDuJeu {
  public:
    void jouer(Son son);
    // From 0 (silent) to 1, reached over `fondu` seconds; in force from the start.
    void regler(float volume, float fondu);
    // Starts opening the card and making the sounds; once is enough, later calls do nothing.
    void ouvrir();

  private:
    void preparer();

    engine::audio::Mixer mixer_{engine::AudioOutput::kSampleRate};
    std::unique_ptr<SonsDuJeu> sons_;
    std::atomic<bool> prets_{false};  // sons_ is made
    // Last: closed, and its thread ended, before the sounds and the mixer go.
    std::optional<engine::AudioOutput> sortie_;
};
