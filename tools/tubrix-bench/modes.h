#pragma once

#include <cstdint>

// Each mode prints its name and its figures (without the line's end) and returns the exit
// status; main adds the figures every run prints.
namespace bench {

struct Options {
    int samples = 4;  // antialiasing samples per pixel, as the game's own setting
    long frames = 0;
    double seconds = 0;
    int level = 1;                 // the level --tick-loop plays
    double slowFrameMs = 0;        // a sleep after each presented picture, for --tick-loop
    std::int64_t mainStartUs = 0;  // CLOCK_BOOTTIME at the first statement of main
};

int firstFrame(const Options& options);
int frames(const Options& options);
int tickLoop(const Options& options);

}  // namespace bench
