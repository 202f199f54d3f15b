#pragma once

#include "engine/gfx/quad_batch.h"
#include "engine/gfx/quad_mode.h"
#include "engine/ui/geometry.h"

namespace engine {

// How a rounded rectangle or an ellipse becomes quads: its box grown by as far as its ink and
// antialiased fringe reach. `style` carries the shape's box, radius, thickness and colours.
void addFillQuads(QuadBatch& batch, QuadKind kind, QuadFill fill, const CanvasVertex& style,
                  const RectF& rect);

// An outline leaves out the box inside it that none of its ink reaches, drawing a frame of four
// strips around it, so a panel's outline costs its border rather than its area (on this
// machine's software rasteriser a window-sized outline would otherwise cost as much as the
// panel's fill).
void addOutlineQuads(QuadBatch& batch, QuadKind kind, const CanvasVertex& style, const RectF& rect,
                     float radius, float thickness);

}  // namespace engine
