// The audio callback's cost: 16 voices mixed into one buffer of 1,024 stereo frames, against
// the 21.3 ms that buffer lasts at 48 kHz (the `of_period` counter, a ratio).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"

namespace {

void SeizeVoix(benchmark::State& state) {
    using namespace engine::audio;
    constexpr int kRate = 48000;
    constexpr std::size_t kFrames = 1024;
    const Samples son =
        synthesize({{Wave::Triangle, 330, 660, 0, 10.0f, 0.01f, 0.3f, 0.1f}}, kRate);
    Mixer mixer(kRate);
    for (std::size_t i = 0; i < Mixer::kVoices; ++i) mixer.play(son, 0.5f);
    std::vector<float> out(2 * kFrames);
    for (auto _ : state) {
        mixer.mix(out.data(), kFrames, 2);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["of_period"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (static_cast<double>(kFrames) / kRate),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SeizeVoix);

}  // namespace

BENCHMARK_MAIN();
