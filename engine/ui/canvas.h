#pragma once

#include "engine/ui/brush.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text_run.h"

namespace engine::ui {

// Where the 2D controls draw. Every call is one primitive in absolute window pixels, in the
// order it must appear (later over earlier), so an implementation can draw each as it comes
// or keep them as a flat list.
//
// Outlines are centred on the rectangle they are given: the controls pass a rectangle already
// inset by half the thickness, so the outline stays inside the control's box.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // Everything drawn until the matching endGroup is composited as one picture at `opacity`,
    // so overlapping primitives inside the group do not show through each other. Groups nest;
    // the opacities multiply.
    virtual void beginGroup(float opacity) = 0;
    virtual void endGroup() = 0;

    // Nothing drawn until the matching popClip shows outside `rect` (intersected with any
    // enclosing clip).
    virtual void pushClip(const RectF& rect) = 0;
    virtual void popClip() = 0;

    // A rectangle with corners rounded by `radius` (0: square corners).
    virtual void fillRect(const RectF& rect, float radius, const Brush& brush) = 0;
    virtual void strokeRect(const RectF& rect, float radius, const Stroke& stroke) = 0;

    // The ellipse inscribed in `rect`.
    virtual void fillEllipse(const RectF& rect, const Brush& brush) = 0;
    virtual void strokeEllipse(const RectF& rect, const Stroke& stroke) = 0;

    virtual void drawText(const TextRun& run) = 0;
};

}  // namespace engine::ui
