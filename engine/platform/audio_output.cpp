#include "engine/platform/audio_output.h"

#include <SDL.h>

#include <cstdio>

#include "engine/audio/mixer.h"

namespace engine {

struct AudioOutput::Native {
    SDL_AudioDeviceID device = 0;
};

namespace {

void fillFromMixer(void* userdata, Uint8* stream, int bytes) {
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
    wanted.samples = kFramesPerBuffer;
    wanted.callback = fillFromMixer;
    wanted.userdata = &mixer_;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        std::fprintf(stderr, "Tubrix: no sound (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    native_ = std::make_unique<Native>(Native{device});
    SDL_PauseAudioDevice(device, 0);
}

AudioOutput::~AudioOutput() {
    if (!native_) return;
    SDL_CloseAudioDevice(native_->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
