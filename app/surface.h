#pragma once

#include "engine/platform/input_event.h"
#include "engine/view/overlaid_viewport.h"

// Where the loop takes its input and shows its pictures: the game's window, or a script in the
// loop's own tests.
class Surface {
  public:
    virtual ~Surface() = default;
    // Waits up to `seconds` for the next input event (0 only looks); false when none came.
    virtual bool nextEvent(engine::InputEvent& event, double seconds) = 0;
    virtual void present() = 0;
    // The least time between two presents: one refresh of the display, or 0 when presenting
    // itself waits for the refresh.
    virtual double presentInterval() const = 0;
    virtual void drawableSize(int& width, int& height) const = 0;
    // Drawable pixels per window unit: 2 on a high-DPI screen.
    virtual float scale() const { return 1.0f; }
    // Between a window and the whole screen; a surface that cannot does nothing.
    virtual void toggleFullscreen() {}
};

// Fits the viewport and its overlays to the surface's drawable area.
void fitViewToSurface(const Surface& surface, engine::OverlaidViewport& view);
