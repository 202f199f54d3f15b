#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace engine {

// The order in which the children of `parent` are drawn: fully opaque before translucent,
// farther before nearer by the whole units of their origin's distance from the eye, and, at
// the same distance, grouped by material in the order the materials first appear; the child
// order breaks the remaining ties. Hidden children are left out.
std::vector<Node*> drawOrder(const Node& parent, Vec3 eye);

// Whether a traversal runs the render callbacks: a frame of the game does, a picture drawn from
// what the latest frame left does not.
enum class RenderCallbacks : bool { Skip, Run };

// Draws the children of `parent` and their subtrees in drawing order. Each drawn node's render
// callback, when run, comes right after its own geometry and before its children.
void drawChildren(const Node& parent, RenderContext& context,
                  RenderCallbacks callbacks = RenderCallbacks::Run);

}  // namespace engine
