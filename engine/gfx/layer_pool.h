#pragma once

#include <cstddef>
#include <vector>

#include "engine/gfx/gl_objects.h"
#include "engine/gfx/quad_batch.h"

namespace engine {

// The offscreen pictures that groups are drawn into before they are composited: one per depth
// of nesting, each the size of the frame, premultiplied RGBA, kept from frame to frame.
//
// A group draws into a small part of its layer (a panel, a line of text), so a layer is made
// transparent again only where its last group drew: clearing whole layers cost a software
// renderer more than the 3D scene beneath them.
class LayerPool {
  public:
    struct Layer {
        gl::Framebuffer framebuffer;
        gl::Texture color;
        Extent used;  // in frame pixels, y down: what may not be transparent
    };

    // Drops the layers when the frame's size changes.
    void resize(int width, int height);
    // Binds the layer for groups nested `depth` deep (0: outermost), made on first use, fully
    // transparent. Changes the framebuffer binding, and the active unit's 2D texture binding
    // when it makes one.
    const Layer& open(std::size_t depth);
    // The layer for groups nested `depth` deep, as it is.
    const Layer& at(std::size_t depth) { return layers_.at(depth); }
    // Notes what a group drew into its layer, to be cleared when the layer is next opened.
    void drawn(std::size_t depth, const Extent& extent) { layers_.at(depth).used.include(extent); }

  private:
    void clear(Layer& layer) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Layer> layers_;
};

}  // namespace engine
