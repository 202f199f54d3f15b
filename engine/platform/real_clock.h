#pragma once

#include "engine/anim/clock.h"

namespace engine {

// The system's monotonic high-resolution counter, in seconds from the clock's creation.
class RealClock final : public Clock {
  public:
    RealClock();
    double now() const override;

  private:
    double origin_;  // the platform's counter at creation, in seconds
};

}  // namespace engine
