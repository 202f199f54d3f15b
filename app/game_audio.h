#pragma once

// What the game sounds like on this machine: the sounds, the mixer that plays them and the card
// it feeds. The sounds are synthesised and the card opened on a thread of their own, because a
// machine can be slow to answer (no card, a sound server that takes its time, a headset
// waking) and the first picture needs none of it; a sound asked for before they are ready is
// not heard, and the intro asks for none.

#include <atomic>
#include <memory>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/platform/audio_output.h"
#include "form/sounds.h"

class AudioDuJeu {
  public:
    AudioDuJeu();
    ~AudioDuJeu();
    AudioDuJeu(const AudioDuJeu&) = delete;
    AudioDuJeu& operator=(const AudioDuJeu&) = delete;

    void jouer(Son son);
    // From 0 (silent) to 1, reached over `fondu` seconds; in force from the start.
    void regler(float volume, float fondu);

  private:
    void preparer();

    engine::audio::Mixer mixer_{engine::AudioOutput::kSampleRate};
    std::unique_ptr<SonsDuJeu> sons_;
    std::unique_ptr<engine::AudioOutput> sortie_;  // closed before the sounds and the mixer go
    std::atomic<bool> prets_{false};               // sons_ is made
    std::thread preparation_;
};
