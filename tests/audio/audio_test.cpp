// The synthesiser and the mixer: pitch where it is asked, silence at the end, and a mix that
// never leaves [-1, 1] however many sounds play at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"

namespace {

using namespace engine::audio;
constexpr int kRate = 48000;

// Crossings of zero per second over `seconds` from `from`: twice the pitch of a plain tone.
double croisements(const std::vector<float>& s, double from, double seconds) {
    const auto a = static_cast<std::size_t>(from * kRate);
    const auto b = std::min(s.size(), static_cast<std::size_t>((from + seconds) * kRate));
    int n = 0;
    // Starts at a + 1 because each sample is compared with the one before it. Zero counts as
    // positive, so touching zero from above is no crossing.
    for (std::size_t i = a + 1; i < b; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n / seconds;
}

TEST(Synthesiser, EachWaveSoundsAtItsPitchAndEndsAtZero) {
    for (const Wave w : {Wave::Sine, Wave::Triangle, Wave::Square}) {
        const auto s = synthesize({{w, 440, 440, 0, 0.2f}}, kRate);
        EXPECT_NEAR(croisements(s, 0, 0.05), 880, 60) << static_cast<int>(w);
        EXPECT_EQ(s.back(), 0.0f);
        EXPECT_LE(*std::max_element(s.begin(), s.end()), 0.5f);
    }
}

TEST(Synthesiser, ASweepRisesOrFallsAndNotesFollowEachOther) {
    const auto monte = synthesize({{Wave::Sine, 400, 1600, 0, 0.3f}}, kRate);
    EXPECT_GT(croisements(monte, 0.2, 0.05), 2 * croisements(monte, 0, 0.05));
    const auto descend = synthesize({{Wave::Sine, 1600, 400, 0, 0.3f}}, kRate);
    EXPECT_LT(croisements(descend, 0.2, 0.05), croisements(descend, 0, 0.05) / 2);
    // The second note starts at 0.1 s, just as the first ends, and lasts 0.15 s, so the whole is
    // 0.25 s or 12000 samples.
    const auto carillon =
        synthesize({{Wave::Sine, 660, 660, 0, 0.1f}, {Wave::Sine, 990, 990, 0.1f, 0.15f}}, kRate);
    EXPECT_EQ(carillon.size(), static_cast<std::size_t>(0.25 * kRate));
    // The window from 0.12 to 0.17 s lies wholly in the second note: 2 * 990 = 1980, where the
    // first note would give 1320.
    EXPECT_NEAR(croisements(carillon, 0.12, 0.05), 1980, 120) << "the second note";
}

TEST(Mixer, EverySoundAtOnceStaysWithinRangeAndEndsInSilence) {
    Mixer mixer(kRate);
    const auto fort = synthesize({{Wave::Square, 220, 220, 0, 0.1f, 0.001f, 1.0f}}, kRate);
    // Asks for four more sounds than there are voices, so the case also covers a mixer that is
    // already full.
    for (std::size_t i = 0; i < Mixer::kVoices + 4; ++i) mixer.play(fort);
    // 19200 floats are 9600 frames of two channels, or 0.2 s. The sound lasts 0.1 s, which leaves
    // the second half for the silence checked at the end.
    std::vector<float> out(2 * kRate / 5);
    mixer.mix(out.data(), out.size() / 2, 2);
    EXPECT_LE(*std::max_element(out.begin(), out.end()), 1.0f);
    EXPECT_GE(*std::min_element(out.begin(), out.end()), -1.0f);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.5f) << "loud, but limited";
    EXPECT_EQ(out.back(), 0.0f) << "every voice has ended";
}

// Muting (quick) and losing focus (slow) both fade: no jump between two samples, silent once
// the fade's time has passed and not before.
TEST(Mixer, VolumeFadesOverItsTimeWithoutAJump) {
    struct Cas {
        float fondu;
        std::size_t silencieuxDes;  // frames after the request
    };
    // A fade of 0 is still expected to take 960 frames, 20 ms at this rate, because an instant cut
    // would be a jump. For 0.3 s the figure is 0.3 * 48000 = 14400.
    for (const Cas c : {Cas{0, 960}, Cas{Mixer::kQuickFade, 960}, Cas{0.3f, 14400}}) {
        Mixer mixer(kRate);
        // Two seconds outlast the 24000 frames mixed in the longest case, so the silence can only
        // come from the volume and not from the end of the tone.
        const auto long_ = synthesize({{Wave::Sine, 220, 220, 0, 2.0f, 0.001f, 0.5f}}, kRate);
        mixer.play(long_);
        std::vector<float> avant(4800);
        mixer.mix(avant.data(), avant.size(), 1);
        mixer.setVolume(0, c.fondu);
        std::vector<float> apres(c.silencieuxDes + 4800);
        mixer.mix(apres.data(), apres.size(), 1);
        // Starts with the step across the two mix calls, the very place where the new volume is
        // first applied.
        float saut = std::abs(apres[0] - avant.back());
        for (std::size_t i = 1; i < apres.size(); ++i)
            saut = std::max(saut, std::abs(apres[i] - apres[i - 1]));
        // A 220 Hz sine of amplitude 0.5 moves by at most about 0.014 from one sample to the next,
        // so 0.05 leaves room for the tone itself but not for a cut near its peak.
        EXPECT_LT(saut, 0.05f) << c.fondu;
        // Largest magnitude in [de, a). The element found keeps its sign, hence the abs around the
        // result.
        const auto pic = [&](std::size_t de, std::size_t a) {
            return std::abs(*std::max_element(
                apres.begin() + static_cast<long>(de), apres.begin() + static_cast<long>(a),
                [](float x, float y) { return std::abs(x) < std::abs(y); }));
        };
        // For 960 this looks at frames 240 to 720. 480 frames hold just over two periods of 220
        // Hz, so the window is sure to contain a peak.
        EXPECT_GT(pic(c.silencieuxDes * 3 / 4 - 480, c.silencieuxDes * 3 / 4), 0.05f)
            << c.fondu << ": still heard three quarters of the way";
        EXPECT_EQ(pic(c.silencieuxDes, apres.size()), 0.0f) << c.fondu;
    }
}

}  // namespace
