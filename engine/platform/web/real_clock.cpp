// The page's monotonic clock (performance.now()), in seconds from the clock's creation.

#include "engine/platform/real_clock.h"

#include <emscripten/emscripten.h>

namespace engine {

namespace {
double pageSeconds() {
    return emscripten_get_now() / 1000.0;
}
}  // namespace

RealClock::RealClock() : origin_(pageSeconds()) {}

double RealClock::now() const {
    return pageSeconds() - origin_;
}

}  // namespace engine
