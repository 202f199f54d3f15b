#include <gtest/gtest.h>

#include "engine/scene/dissolve_effect.h"

namespace {

// The dissolve counts down one percent per step and may be pushed past either end; it must
// hold at the end instead of showing a negative or overfull mix.
TEST(Dissolve, HoldsProgressWithinZeroToHundred) {
    struct Case {
        float set, expected;
    };
    for (const Case c :
         {Case{-1, 0}, {-1e9f, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {101, 100}, {1e9f, 100}}) {
        engine::DissolveEffect effect;
        effect.setProgress(c.set);
        EXPECT_EQ(effect.progress(), c.expected) << c.set;
    }
    engine::DissolveEffect counting;
    for (int step = 0; step < 150; ++step) counting.setProgress(counting.progress() - 1);
    EXPECT_EQ(counting.progress(), 0.0f);
}

}  // namespace
