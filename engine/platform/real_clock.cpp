/*
 * Divides SDL's performance counter by its frequency, in doubles to keep fractions of a second,
 * and subtracts the constructor's reading.
 */
#include "engine/platform/real_clock.h"

#include <SDL.h>

namespace engine {

namespace {
double counterSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

RealClock::RealClock() : origin_(counterSeconds()) {}

double RealClock::now() const {
    return counterSeconds() - origin_;
}

}  // namespace engine
