#pragma once

#include "engine/anim/animation_timer.h"
#include "engine/anim/clock.h"
#include "engine/scene/renderer.h"
#include "engine/view/overlaid_viewport.h"

namespace engine {

// One event of the game's timer at `time`, then the frame of the scene that belongs to it (the
// traversal with its render callbacks, where contacts are tested), unless the timer stands
// paused: then time stands still and no contact goes on either. Every driver steps the game
// here (the window's loop, the page, tubrix-sim, the benchmarks and the tests), so each plays
// the same game, tick for tick. `frameRenderer` sees the frame's draws. Returns whether the
// frame ran.
bool runTimerEvent(AnimationTimer& timer, OverlaidViewport& view, double time,
                   Renderer& frameRenderer);
bool runTimerEvent(AnimationTimer& timer, OverlaidViewport& view, double time);

// The next timer event on a manual clock, one interval after the last.
bool runNextTimerEvent(ManualClock& clock, AnimationTimer& timer, OverlaidViewport& view);

}  // namespace engine
