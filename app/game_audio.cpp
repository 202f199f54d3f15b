/*
 * Plays sounds through the mixer, dropping requests until the output's callback has run preparer.
 */
#include "app/game_audio.h"

void AudioDuJeu::preparer() {
    sons_ = std::make_unique<SonsDuJeu>(engine::AudioOutput::kSampleRate);
    // Pairs with the acquire in jouer: a thread that reads true also sees sons_ complete.
    prets_.store(true, std::memory_order_release);
}

void AudioDuJeu::jouer(Son son) {
    if (prets_.load(std::memory_order_acquire)) mixer_.play((*sons_)[son]);
}

void AudioDuJeu::regler(float volume, float fondu) {
    mixer_.setVolume(volume, fondu);
}

void AudioDuJeu::ouvrir() {
    if (!sortie_) sortie_.emplace(mixer_, [this] { preparer(); });
}
