#pragma once

// The sound card, fed by a mixer from the platform's audio thread (in a browser, the page's
// audio worklet, in blocks the page's own thread fills): 48 kHz, 1,024 frames a buffer (a sound
// starts within about 20 ms; in a browser, three blocks of 512 ahead, about 30 ms). Without a
// device (a server, CI) the game plays silently: one line on standard error, nothing for the
// player.
//
// A machine can be slow to answer (no card, a sound server that takes its time, a headset
// waking): the desktop opens the card on a thread of its own, so nobody waits for it; what the
// mixer is given meanwhile plays once it is open.

#include <functional>
#include <memory>

namespace engine::audio {
class Mixer;
}

namespace engine {

class AudioOutput {
  public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kFramesPerBuffer = 1024;

    // `prepare`, when given, runs first on the thread that opens the card (in a browser, at
    // once): what the sounds need before they can be heard.
    explicit AudioOutput(audio::Mixer& mixer, std::function<void()> prepare = {});
    // Waits for the card to be opened, then closes it.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

  private:
    struct Native;  // the thread that opens the device, and the device once open
    audio::Mixer& mixer_;
    std::unique_ptr<Native> native_;
};

}  // namespace engine
