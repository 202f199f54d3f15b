// The page's monotonic clock (performance.now()), in microseconds from the clock's creation.

#include "engine/platform/real_clock.h"

#include <emscripten/emscripten.h>

namespace engine {

namespace {
std::uint64_t microseconds() {
    return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
}
}  // namespace

RealClock::RealClock() : start_(microseconds()), frequency_(1'000'000) {}

double RealClock::now() const {
    return static_cast<double>(microseconds() - start_) / static_cast<double>(frequency_);
}

}  // namespace engine
