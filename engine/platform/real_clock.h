#pragma once

#include <SDL.h>

#include "engine/anim/clock.h"

namespace engine {

// SDL's performance counter, in seconds from the clock's creation.
class RealClock final : public Clock {
  public:
    RealClock() : start_(SDL_GetPerformanceCounter()), frequency_(SDL_GetPerformanceFrequency()) {}
    double now() const override {
        return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
               static_cast<double>(frequency_);
    }

  private:
    Uint64 start_;
    Uint64 frequency_;
};

}  // namespace engine
