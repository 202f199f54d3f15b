#pragma once

#include <functional>

#include "engine/anim/animation_timer.h"
#include "engine/anim/clock.h"
#include "engine/platform/window.h"
#include "engine/scene/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/view/overlaid_viewport.h"

namespace engine {

// What the loop drives and where it reports.
struct LoopParts {
    Window& window;
    OverlaidViewport& view;
    ui::Canvas* canvas;  // where the overlays are drawn; null draws the 3D scene alone
    AnimationTimer& timer;
    Renderer& renderer;
    const Clock& clock;
    std::function<bool()> keepRunning = [] { return true; };
    std::function<void()> onTimerEvent;  // after each timer event (for measuring)
    std::function<void()> onPresent;     // after each presented frame
};

// Runs until the window is closed or keepRunning() turns false. It wakes at each timer deadline
// (every AnimationTimer::kIntervalMs, on absolute deadlines so the rate does not drift) or at
// an input event, whichever comes first, and paints only when something changed.
void runEventLoop(LoopParts parts);

// Fits the viewport and its overlays to the window's drawable area.
void fitViewToWindow(Window& window, OverlaidViewport& view);

}  // namespace engine
