#include "app/game_audio.h"

AudioDuJeu::AudioDuJeu() {
#ifdef __EMSCRIPTEN__
    // A page has no threads here; its audio node waits for the player's first gesture anyway.
    preparer();
#else
    preparation_ = std::thread([this] { preparer(); });
#endif
}

AudioDuJeu::~AudioDuJeu() {
    if (preparation_.joinable()) preparation_.join();
}

void AudioDuJeu::preparer() {
    sons_ = std::make_unique<SonsDuJeu>(engine::AudioOutput::kSampleRate);
    prets_.store(true, std::memory_order_release);
    sortie_ = std::make_unique<engine::AudioOutput>(mixer_);
}

void AudioDuJeu::jouer(Son son) {
    if (prets_.load(std::memory_order_acquire)) mixer_.play((*sons_)[son]);
}

void AudioDuJeu::regler(float volume, float fondu) {
    mixer_.setVolume(volume, fondu);
}
