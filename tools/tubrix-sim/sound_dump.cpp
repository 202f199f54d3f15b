// sound-dump FILE: the session so far as the player would have heard it, mixed by the game's
// own mixer from the sounds and volume changes the game asked for, into a 48 kHz mono WAV.

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/anim/animation_timer.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wav_file.h"
#include "tools/tubrix-sim/arguments.h"
#include "tools/tubrix-sim/simulator.h"

using namespace sim;

namespace {

constexpr int kFrequence = 48000;
// Frames per timer event: a sound asked for at an event starts with the next of these blocks.
constexpr int kBloc = kFrequence * engine::AnimationTimer::kIntervalMs / 1000;
// Half an hour of sound is about 170 MB; a longer session is surely a mistake.
constexpr double kDureeMax = 30 * 60;

}  // namespace

void Simulateur::cmdSoundDump(const Mots& m, std::ostream&) {
    if (m.size() < 2) throw ErreurLigne("usage: sound-dump FILE");
    const double duree = clock_.now();
    if (duree > kDureeMax) throw ErreurLigne("sound-dump: the session is longer than 30 minutes");
    const auto blocs =
        static_cast<std::uint64_t>(std::lround(duree * 1000 / engine::AnimationTimer::kIntervalMs));
    const SonsDuJeu sons(kFrequence);
    engine::audio::Mixer mixer(kFrequence);
    try {
        engine::audio::WavWriter wav(resteApresCommande(ligneCourante_), kFrequence, 1,
                                     blocs * kBloc);
        std::array<float, kBloc> bloc{};
        auto suivant = journal_.partition.begin();
        for (std::uint64_t i = 0; i < blocs; ++i) {
            const double t = static_cast<double>(i) * engine::AnimationTimer::kIntervalMs / 1000;
            for (; suivant != journal_.partition.end() && suivant->t <= t + 1e-9; ++suivant) {
                if (suivant->son)
                    mixer.play(sons[*suivant->son]);
                else
                    mixer.setVolume(suivant->volume, suivant->fondu);
            }
            mixer.mix(bloc.data(), bloc.size(), 1);
            wav.write(bloc.data(), bloc.size());
        }
        wav.finish();
    } catch (const std::runtime_error& error) {
        throw ErreurLigne(std::string("sound-dump: ") + error.what());
    }
}
