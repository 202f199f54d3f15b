#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

struct Hit;

// The distance along a world ray at which it meets the node's box (its width, height and depth
// round its origin, in its own frame), or nothing. From inside the box the ray meets it where
// it leaves.
std::optional<float> rayMeetsBox(const Node& node, Vec3 origin, Vec3 direction);

// The nearest shown node with hit testing on and a shape, below `root`.
std::optional<Hit> nearestHit(Node& root, Vec3 origin, Vec3 direction);

}  // namespace engine
