#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gfx/gl_objects.h"
#include "engine/math/math.h"
#include "engine/ui/geometry.h"

namespace engine {

// One corner of a canvas quad, laid out as the canvas program reads it (see canvas_shaders.h
// for what each field means to each kind of quad).
struct CanvasVertex {
    Vec2 position{0.0f};       // window pixels
    Vec2 texel{0.0f};          // glyphs: the atlas texel under this corner
    Vec4 box{0.0f};            // shapes: x, y, width, height, which gradients are relative to
    Vec4 gradient{0.0f};       // linear gradients: start and stop as fractions of the box
    Vec3 shape{0.0f};          // corner radius, outline thickness, layer opacity
    Vec4 clip{0.0f};           // left, top, right, bottom: nothing shows outside (set by the batch)
    std::uint32_t color0 = 0;  // 0xAARRGGBB, straight alpha
    std::uint32_t color1 = 0;
};

// The smallest box, in pixels, around a set of quads; empty when there are none.
struct Extent {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    void include(const Extent& other);
};

// Quads gathered into draw calls, one call per run of quads of the same mode. The vertex
// storage is kept between flushes, so a steady frame allocates nothing.
class QuadBatch {
  public:
    // Called before each draw call with the mode of its quads, to make the GL state draw them.
    using Prepare = std::function<void(std::uint32_t mode)>;

    explicit QuadBatch(Prepare prepare);  // needs a current GL context

    // The clip rectangle (left, top, right, bottom) of the quads added from now on.
    void setClip(const Vec4& clip) { clip_ = clip; }

    // A quad of `mode` (quad_mode.h) over `area` whose corners all carry `style`'s fields and
    // the clip; the texel coordinates run one texel per pixel from `texelOrigin` at the area's
    // top-left corner. Dropped when it lies wholly outside the clip.
    void add(std::uint32_t mode, const CanvasVertex& style, const RectF& area,
             Vec2 texelOrigin = Vec2(0.0f));
    // The box around every quad added since the last call, flushed or not; starts a new one.
    Extent takeExtent();
    // Widens the box being gathered, as if the quads of `extent` had been added.
    void include(const Extent& extent) { extent_.include(extent); }
    // Draws the quads into the target bound now, and starts over.
    void flush();

  private:
    Prepare prepare_;
    std::uint32_t mode_ = 0;
    std::vector<CanvasVertex> vertices_;
    Vec4 clip_{0.0f};
    Extent extent_;
    gl::VertexArray vao_;
    gl::Buffer buffer_;
};

}  // namespace engine
