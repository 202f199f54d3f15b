#pragma once

// Sounds made from a few numbers instead of files: an oscillator swept from one pitch to
// another, shaped by an attack-decay envelope, with a touch of noise. Every sound ends at zero
// amplitude, so stopping never clicks.

#include <cstdint>
#include <vector>

namespace engine::audio {

enum class Wave : std::uint8_t { Sine, Triangle, Square, Noise };

// One tone.
struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440;      // swept exponentially from startHz
    float start = 0;        // seconds from the sound's start
    float length = 0.1f;    // seconds
    float attack = 0.005f;  // seconds to full level
    float level = 0.5f;     // peak amplitude
    float noise = 0;        // 0 to 1: how much of the level is noise
};

// Mono samples at `sampleRate`, every tone mixed in; the last ramps to zero.
std::vector<float> synthesize(const std::vector<Tone>& tones, int sampleRate);

}  // namespace engine::audio
