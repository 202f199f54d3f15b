#pragma once

#include <cstddef>
#include <vector>

#include "engine/gfx/gl_objects.h"
#include "engine/gfx/quad_batch.h"

namespace engine {

// Offscreen pictures that groups are drawn into before they are composited, by slot (the canvas
// decides which group draws into which), each the size of the frame, premultiplied RGBA, kept
// from frame to frame.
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
    // Binds the layer in `slot`, made on first use, fully transparent. Changes the framebuffer
    // binding, and the active unit's 2D texture binding when it makes one.
    const Layer& open(std::size_t slot);
    // The layer in `slot`, as it is.
    const Layer& at(std::size_t slot) { return layers_.at(slot); }
    // Notes what a group drew into its layer, to be cleared when the layer is next opened.
    void drawn(std::size_t slot, const Extent& extent) { layers_.at(slot).used.include(extent); }
    // Drops the layers from `slot` on.
    void dropFrom(std::size_t slot);

  private:
    void clear(Layer& layer) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Layer> layers_;
};

}  // namespace engine
