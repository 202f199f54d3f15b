#include "engine/gfx/shape_quads.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A shape's antialiased edge fades out within a pixel beyond its ink.
constexpr float kFringe = 1;

RectF expanded(const RectF& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// A box whose every point lies at least `clearance` inside the shape's edge.
RectF innerBox(QuadKind kind, const RectF& rect, float radius, float clearance) {
    if (kind == QuadKind::Rect) return rect.inset(std::max(radius, 0.0f) + clearance);
    // The box inscribed in the ellipse, shrunk: whatever lies that far inside the box lies at
    // least as far inside the ellipse around it.
    const float inscribed = 1 / std::sqrt(2.0f);
    const RectF box{rect.centre().x - rect.width / 2 * inscribed,
                    rect.centre().y - rect.height / 2 * inscribed, rect.width * inscribed,
                    rect.height * inscribed};
    return box.inset(clearance);
}

}  // namespace

// Fills stay one quad: splitting off an inside that needs no edge work saved less on this
// machine than the extra quads and draw calls cost.
void addFillQuads(QuadBatch& batch, QuadKind kind, QuadFill fill, const CanvasVertex& style,
                  const RectF& rect) {
    batch.add(quadMode(kind, fill), style, expanded(rect, kFringe));
}

void addOutlineQuads(QuadBatch& batch, QuadKind kind, const CanvasVertex& style, const RectF& rect,
                     float radius, float thickness) {
    const std::uint32_t mode = quadMode(kind, QuadFill::Solid, true);
    const RectF outer = expanded(rect, thickness / 2 + kFringe);
    const RectF hole = innerBox(kind, rect, radius, thickness / 2 + kFringe);
    if (hole.width <= 0 || hole.height <= 0) {
        batch.add(mode, style, outer);
        return;
    }
    // Top and bottom full width, the sides between them.
    batch.add(mode, style, {outer.x, outer.y, outer.width, hole.y - outer.y});
    batch.add(mode, style, {outer.x, hole.bottom(), outer.width, outer.bottom() - hole.bottom()});
    batch.add(mode, style, {outer.x, hole.y, hole.x - outer.x, hole.height});
    batch.add(mode, style, {hole.right(), hole.y, outer.right() - hole.right(), hole.height});
}

}  // namespace engine
