#pragma once

// Voices playing sounds at once, mixed into the output in the audio device's own thread. The
// game asks for a sound from its thread; the device's callback only copies those requests under
// the lock and allocates nothing.

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine::audio {

// Mono samples made once (see synthesize), shared by every voice that plays them. Must outlive
// the mixer's use of them.
using Samples = std::vector<float>;

class Mixer {
  public:
    static constexpr std::size_t kVoices = 16;
    // The shortest change of volume that does not click: 20 ms.
    static constexpr float kQuickFade = 0.02f;

    // Mixes for an output of `sampleRate` frames a second.
    explicit Mixer(int sampleRate)
        : volumeStep_(1.0f / (kQuickFade * static_cast<float>(sampleRate))),
          sampleRate_(sampleRate) {}

    // From the game's thread: starts `sound` at `gain`. With every voice busy, the one nearest
    // its end gives way.
    void play(const Samples& sound, float gain = 1.0f);
    // From the game's thread: 0 silences, 1 is full. The volume moves at a pace that would
    // take it from full to silent in `fadeSeconds` (at least kQuickFade, so it never clicks).
    void setVolume(float volume, float fadeSeconds = kQuickFade);

    // From the device's thread: fills `frames` frames of `channels` interleaved samples. The
    // mix goes through a limiter, so it never leaves [-1, 1].
    void mix(float* out, std::size_t frames, int channels);

  private:
    struct Voice {
        const Samples* sound = nullptr;
        std::size_t position = 0;
        float gain = 1.0f;
    };
    struct Request {
        const Samples* sound = nullptr;
        float gain = 1.0f;
    };
    void start(const Request& request);

    std::mutex lock_;
    std::array<Request, kVoices> pending_{};  // guarded by lock_
    std::size_t pendingCount_ = 0;            // guarded by lock_
    float wantedVolume_ = 1.0f;               // guarded by lock_
    float volumeStep_;                        // per frame; guarded by lock_

    const int sampleRate_;
    std::array<Voice, kVoices> voices_{};  // the device's thread only
    float volume_ = 1.0f;
    float limiter_ = 1.0f;  // the limiter's gain, back to 1 slowly after a peak
};

}  // namespace engine::audio
