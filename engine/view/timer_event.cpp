/*
 * Steps the animation timer and runs one frame of the view if the step returned true; the shorter
 * overloads just supply a discarding renderer or a clock reading, then delegate.
 */
#include "engine/view/timer_event.h"

namespace engine {

bool runTimerEvent(AnimationTimer& timer, OverlaidViewport& view, double time,
                   Renderer& frameRenderer) {
    if (!timer.step(time)) return false;
    view.runFrame(frameRenderer);
    return true;
}

bool runTimerEvent(AnimationTimer& timer, OverlaidViewport& view, double time) {
    NullRenderer nothing;
    return runTimerEvent(timer, view, time, nothing);
}

bool runNextTimerEvent(ManualClock& clock, AnimationTimer& timer, OverlaidViewport& view) {
    // Advanced before it is read, so the event carries the new time.
    clock.advanceMilliseconds(AnimationTimer::kIntervalMs);
    return runTimerEvent(timer, view, clock.now());
}

}  // namespace engine
