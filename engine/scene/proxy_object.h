#pragma once

#include "engine/scene/shapes.h"

namespace engine {

// Draws another shape's geometry and materials with its own transform and its own size. Its
// tag, visibility, render callback and children are its own; the source's callback is not run.
class ProxyObject final : public Node {
  public:
    using Node::Node;
    const Shape3D* sourceObject() const { return source_; }
    void setSourceObject(const Shape3D* source) {
        source_ = source;
        changed();
    }
    bool drawsGeometry() const override { return source_ != nullptr; }

  private:
    const Shape3D* source_ = nullptr;
};

}  // namespace engine
