#include "engine/platform/real_clock.h"

#include <SDL.h>

namespace engine {

RealClock::RealClock()
    : start_(SDL_GetPerformanceCounter()), frequency_(SDL_GetPerformanceFrequency()) {}

double RealClock::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(frequency_);
}

}  // namespace engine
