#pragma once

#include <cstddef>
#include <vector>

#include "engine/gfx/gl_objects.h"

namespace engine {

// The offscreen pictures that groups are drawn into before they are composited: one per depth
// of nesting, each the size of the frame, premultiplied RGBA, kept from frame to frame.
class LayerPool {
  public:
    struct Layer {
        gl::Framebuffer framebuffer;
        gl::Texture color;
    };

    // Drops the layers when the frame's size changes.
    void resize(int width, int height);
    // The layer for groups nested `depth` deep (0: outermost), made on first use. Making one
    // changes the framebuffer binding and the active unit's 2D texture binding.
    const Layer& at(std::size_t depth);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Layer> layers_;
};

}  // namespace engine
