#pragma once

#include <cstdint>

#include "engine/anim/clock.h"

namespace engine {

// The system's monotonic high-resolution counter, in seconds from the clock's creation.
class RealClock final : public Clock {
  public:
    RealClock();
    double now() const override;

  private:
    std::uint64_t start_;
    std::uint64_t frequency_;
};

}  // namespace engine
