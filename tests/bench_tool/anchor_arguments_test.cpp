// The reference programs take the options the game's tool takes, and refuse what it refuses.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "bench/anchors/modes.h"

namespace {

std::optional<anchor::Options> parse(std::vector<const char*> args) {
    args.insert(args.begin(), "anchor");
    return anchor::parseArguments(static_cast<int>(args.size()), args.data());
}

TEST(Arguments, OneModeWithItsValueAndOptionalSettings) {
    struct Case {
        std::vector<const char*> args;
        anchor::Mode mode;
        long frames;
        double seconds;
        int samples;
    };
    const Case cases[] = {
        {{"--frames", "600"}, anchor::Mode::Frames, 600, 0, 4},  // the game's 4 samples
        {{"--msaa", "0", "--frames", "1"}, anchor::Mode::Frames, 1, 0, 0},
        {{"--first-frame", "--msaa", "4"}, anchor::Mode::FirstFrame, 0, 0, 4},
        {{"--tick-loop", "2.5", "--msaa", "16"}, anchor::Mode::TickLoop, 0, 2.5, 16},
        {{"--frames", "1e3"}, anchor::Mode::Frames, 1000, 0, 4},
    };
    for (const Case& c : cases) {
        const auto options = parse(c.args);
        ASSERT_TRUE(options) << c.args.front();
        EXPECT_EQ(options->mode, c.mode);
        EXPECT_EQ(options->frames, c.frames);
        EXPECT_EQ(options->seconds, c.seconds);
        EXPECT_EQ(options->samples, c.samples);
    }
    const auto paths = parse({"--frames", "3", "--assets", "/a", "--screenshot", "/b.png"});
    ASSERT_TRUE(paths);
    EXPECT_EQ(paths->assetDirectory, "/a");
    EXPECT_EQ(paths->screenshot, "/b.png");
}

TEST(Arguments, RefusesWhatTheGamesToolRefuses) {
    const std::vector<std::vector<const char*>> refused = {
        {},                                  // no mode
        {"--msaa", "4"},                     // settings alone
        {"--frames"},                        // no value
        {"--frames", "0"},                   // below the range
        {"--frames", "12x"},                 // trailing garbage
        {"--tick-loop", "0.05"},             // shorter than a tenth of a second
        {"--msaa", "17", "--frames", "1"},   // more samples than any driver has
        {"--frames", "1", "--first-frame"},  // two modes
        {"--frames", "1", "--tick-loop", "1"},
        {"--frames", "1", "--verbose"},  // unknown option
    };
    for (const auto& args : refused) EXPECT_FALSE(parse(args)) << args.size() << " arguments";
}

}  // namespace
