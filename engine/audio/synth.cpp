#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {

namespace {

// A fixed sequence, so a sound is the same at every start and in every test.
class Noise {
  public:
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    std::uint32_t state_ = 22222u;
};

float wave(Wave w, double phase, Noise& noise) {
    const double cycle = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * cycle));
        case Wave::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
        case Wave::Square:
            return cycle < 0.5 ? 0.6f : -0.6f;  // as loud to the ear as the others
        case Wave::Noise:
            return noise.next();
    }
    return 0;
}

// Up over the attack, then down to zero at the end, curved so the tail is soft.
float envelope(float t, const Tone& tone) {
    if (t < tone.attack) return t / tone.attack;
    const float rest = (tone.length - t) / std::max(tone.length - tone.attack, 1e-6f);
    return std::clamp(rest, 0.0f, 1.0f) * std::clamp(rest, 0.0f, 1.0f);
}

void addTone(const Tone& tone, int sampleRate, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::lround(tone.start * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(tone.length * sampleRate));
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    Noise noise;
    double phase = 0;
    const double ratio = tone.endHz / tone.startHz;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const double hz = tone.startHz * std::pow(ratio, t / tone.length);
        phase += hz / sampleRate;
        const float pure = wave(tone.wave, phase, noise);
        const float sample = pure * (1 - tone.noise) + noise.next() * tone.noise;
        out[first + i] += sample * tone.level * envelope(t, tone);
    }
}

}  // namespace

std::vector<float> synthesize(const std::vector<Tone>& tones, int sampleRate) {
    std::vector<float> out;
    for (const Tone& tone : tones) addTone(tone, sampleRate, out);
    // A last few milliseconds to silence, whatever the tones left there.
    const std::size_t fade = std::min<std::size_t>(out.size(), sampleRate / 200);
    for (std::size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return out;
}

}  // namespace engine::audio
