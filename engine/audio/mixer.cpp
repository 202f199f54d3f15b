/*
 * Sums the playing voices, applies a gliding volume and a limiter, and writes the same sample to
 * every channel. play() and setVolume() only leave requests under the lock; mix() copies them out
 * in one short locked step, then works on the voices and gains without it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::audio {

namespace {
constexpr float kLimiterRelease = 0.1f;  // seconds back to full gain after a peak
}  // namespace

void Mixer::play(const Samples& sound, float gain) {
    // mix() reads a voice's sample before testing for its end, so an empty sound must never become
    // a voice.
    if (sound.empty()) return;
    const std::lock_guard guard(lock_);
    // Once 16 requests wait for the next mix(), further ones are dropped.
    if (pendingCount_ < pending_.size()) pending_[pendingCount_++] = {&sound, gain};
}

void Mixer::setVolume(float volume, float fadeSeconds) {
    const float frames = std::max(fadeSeconds, kQuickFade) * static_cast<float>(sampleRate_);
    const std::lock_guard guard(lock_);
    wantedVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // A 0.5 s fade at 48,000 Hz steps 1/24,000 a frame, so going from 1 to 0.5 takes 0.25 s.
    volumeStep_ = 1.0f / frames;
}

void Mixer::start(const Request& request) {
    auto free =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.sound; });
    if (free == voices_.end())
        free = std::max_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            // Compares the fractions played by cross-multiplying: 300 of 400 beats 500 of 1,000,
            // since 300,000 exceeds 200,000. No voice is free here, so both sounds are set.
            return a.position * b.sound->size() < b.position * a.sound->size();
        });
    *free = {request.sound, 0, request.gain};
}

void Mixer::mix(float* out, std::size_t frames, int channels) {
    std::array<Request, kVoices> requests{};
    std::size_t count = 0;
    float wanted = 1.0f;
    float step = 0.0f;
    {
        const std::lock_guard guard(lock_);
        requests = pending_;
        count = std::exchange(pendingCount_, 0);
        wanted = wantedVolume_;
        step = volumeStep_;
    }
    const float release = 1.0f / (kLimiterRelease * static_cast<float>(sampleRate_));
    for (std::size_t i = 0; i < count; ++i) start(requests[i]);

    for (std::size_t f = 0; f < frames; ++f) {
        float sample = 0;
        for (Voice& v : voices_) {
            if (!v.sound) continue;
            sample += (*v.sound)[v.position] * v.gain;
            if (++v.position >= v.sound->size()) v = {};
        }
        volume_ += std::clamp(wanted - volume_, -step, step);
        sample *= volume_;
        // A peak lowers the gain at once; it comes back slowly, so loud moments stay smooth.
        const float peak = std::abs(sample * limiter_);
        // A sample of 2 at gain 1 halves the gain and comes out as 1; the clamp below catches
        // rounding.
        if (peak > 1.0f) limiter_ /= peak;
        const float limited = std::clamp(sample * limiter_, -1.0f, 1.0f);
        limiter_ = std::min(1.0f, limiter_ + release);
        for (int c = 0; c < channels; ++c)
            out[f * static_cast<std::size_t>(channels) + c] = limited;
    }
}

}  // namespace engine::audio
