#pragma once

// The sound card, fed by a mixer from SDL's audio thread: 48 kHz, stereo, 1,024 frames a buffer
// (a sound starts within about 20 ms). Without a device (a server, CI) the game plays silently:
// one line on standard error, nothing for the player.

namespace engine::audio {
class Mixer;
}

namespace engine {

class AudioOutput {
  public:
    static constexpr int kSampleRate = 48000;

    explicit AudioOutput(audio::Mixer& mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool opened() const { return device_ != 0; }

  private:
    audio::Mixer& mixer_;
    unsigned device_ = 0;  // SDL_AudioDeviceID (in a browser, 1 for the page's); 0: none
};

}  // namespace engine
