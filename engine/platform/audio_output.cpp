#include "engine/platform/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <thread>

#include "engine/audio/mixer.h"

namespace engine {

struct AudioOutput::Native {
    std::thread opening;
    // Written by `opening`, read once it is joined.
    bool started = false;
    SDL_AudioDeviceID device = 0;
    void* alsa = nullptr;  // ALSA's library, held while its reporter is ours
};

namespace {

void fillFromMixer(void* userdata, Uint8* stream, int bytes) {
    constexpr int kChannels = 2;
    auto* mixer = static_cast<audio::Mixer*>(userdata);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
    mixer->mix(reinterpret_cast<float*>(stream), frames, kChannels);
}

// ALSA's reporter, keeping quiet.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA writes eight lines of its own on standard error, and
// SDL's error then says the same in one, which the game prints. ALSA's library is loaded with
// SDL's (or not at all, where ALSA is not installed); its reporter is set here before SDL asks it
// for the card. The handle returned keeps the library, and so the reporter, in place.
void* quietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) return nullptr;
    using Reporter = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetReporter = int (*)(Reporter);
    if (auto set = reinterpret_cast<SetReporter>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(quiet);
    return alsa;
}

bool startAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    std::fprintf(stderr, "Tubrix: no sound (%s)\n", SDL_GetError());
    return false;
}

// The card's device, playing; 0 when it could not be opened.
SDL_AudioDeviceID openDevice(audio::Mixer& mixer) {
    SDL_AudioSpec wanted{};
    wanted.freq = AudioOutput::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = AudioOutput::kFramesPerBuffer;
    wanted.callback = fillFromMixer;
    wanted.userdata = &mixer;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0)
        std::fprintf(stderr, "Tubrix: no sound (%s)\n", SDL_GetError());
    else
        SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace

AudioOutput::AudioOutput(audio::Mixer& mixer, std::function<void()> prepare)
    : mixer_(mixer), native_(std::make_unique<Native>()) {
    native_->opening = std::thread([native = native_.get(), &mixer, prepare = std::move(prepare)] {
        if (prepare) prepare();
        native->alsa = quietenAlsa();
        native->started = startAudio();
        if (native->started) native->device = openDevice(mixer);
        SDL_TLSCleanup();  // a thread SDL did not make: what SDL kept for it goes with it
    });
}

AudioOutput::~AudioOutput() {
    native_->opening.join();
    if (native_->device != 0) SDL_CloseAudioDevice(native_->device);
    if (native_->started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (native_->alsa != nullptr) dlclose(native_->alsa);
}

}  // namespace engine
