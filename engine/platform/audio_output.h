#pragma once

// The sound card, fed by a mixer from the platform's audio thread (in a browser, the page's
// audio node): 48 kHz, 1,024 frames a buffer (a sound starts within about 20 ms). Without a
// device (a server, CI) the game plays silently: one line on standard error, nothing for the
// player.

#include <memory>

namespace engine::audio {
class Mixer;
}

namespace engine {

class AudioOutput {
  public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kFramesPerBuffer = 1024;

    explicit AudioOutput(audio::Mixer& mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

  private:
    struct Native;  // the platform's own device; none when it could not be opened
    audio::Mixer& mixer_;
    std::unique_ptr<Native> native_;
};

}  // namespace engine
