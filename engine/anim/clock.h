#pragma once

#include <cstdint>

namespace engine {

// Where time comes from. The game reads the real clock in the platform layer; tests and the
// headless driver advance a manual one, so every rule that depends on time is replayable.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;  // seconds
};

// Counts whole microseconds so that 10 ms steps add up exactly, however many are taken.
class ManualClock final : public Clock {
  public:
    double now() const override { return static_cast<double>(micros_) / 1e6; }
    void advanceMilliseconds(std::int64_t ms) { micros_ += ms * 1000; }
    void advanceMicroseconds(std::int64_t us) { micros_ += us; }

  private:
    std::int64_t micros_ = 0;
};

}  // namespace engine
