#pragma once

#include "engine/math/math.h"

namespace engine {

// An axis-aligned rectangle in pixels, y pointing down.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // Half-open, so a point on the edge shared by two neighbours belongs to one of them only.
    bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    RectF translated(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    // Shrunk by `d` on every side; never narrower or lower than nothing.
    RectF inset(float d) const;
    bool operator==(const RectF&) const = default;
};

inline RectF RectF::inset(float d) const {
    const float w = width - 2 * d;
    const float h = height - 2 * d;
    return {x + d, y + d, w > 0 ? w : 0, h > 0 ? h : 0};
}

}  // namespace engine
