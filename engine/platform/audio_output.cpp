#include "engine/platform/audio_output.h"

#include <SDL.h>

#include <cstdio>

#include "engine/audio/mixer.h"

namespace engine {

namespace {

void remplir(void* userdata, Uint8* stream, int bytes) {
    constexpr int kChannels = 2;
    auto* mixer = static_cast<audio::Mixer*>(userdata);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
    mixer->mix(reinterpret_cast<float*>(stream), frames, kChannels);
}

}  // namespace

AudioOutput::AudioOutput(audio::Mixer& mixer) : mixer_(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Tubrix: no sound (%s)\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = remplir;
    wanted.userdata = &mixer_;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "Tubrix: no sound (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
