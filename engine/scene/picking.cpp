/*
 * Finds the shape a world ray hits first by walking the tree and testing each candidate's box in
 * its own frame. Distances count in lengths of the direction passed in, so they compare directly
 * between nodes.
 */
#include "engine/scene/picking.h"

#include <algorithm>
#include <limits>

#include "engine/scene/viewport3d.h"

namespace engine {

std::optional<float> rayMeetsBox(const Node& node, Vec3 origin, Vec3 direction) {
    // In the node's frame the box is axis-aligned; the ray parameter is the same in both frames
    // because the direction is carried over unnormalised.
    const Vec3 o = node.absoluteToLocal(origin);
    const Vec3 d = node.absoluteDirectionToLocal(direction);
    const Vec3 half = node.size() * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces either misses outright or is not limited by them;
        // dividing by zero is avoided.
        if (d[axis] == 0.0f) {
            if (o[axis] < -half[axis] || o[axis] > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - o[axis]) / d[axis];
        float t1 = (half[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter > leave || leave < 0.0f) return std::nullopt;
    // With faces at -1 and 1 and direction 1, an origin at -5 gives 4 to 6 and returns 4; an
    // origin at 0 gives -1 to 1 and returns 1.
    return enter >= 0.0f ? enter : leave;
}

namespace {

void search(Node& node, Vec3 origin, Vec3 direction, std::optional<Hit>& best) {
    if (!node.visible()) return;
    // Turning off hitTest skips this node alone, while hiding it skips its subtree too.
    if (node.hitTest && node.drawsGeometry()) {
        if (auto t = rayMeetsBox(node, origin, direction); t && (!best || *t < best->distance))
            best = Hit{&node, *t};
    }
    for (auto& child : node.children()) search(*child, origin, direction, best);
}

}  // namespace

std::optional<Hit> nearestHit(Node& root, Vec3 origin, Vec3 direction) {
    std::optional<Hit> best;
    for (auto& child : root.children()) search(*child, origin, direction, best);
    return best;
}

}  // namespace engine
