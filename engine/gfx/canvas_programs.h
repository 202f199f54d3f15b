#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/gfx/gl_objects.h"
#include "engine/math/math.h"

namespace engine {

// The canvas's programs, one per quad mode (quad_mode.h), each compiled the first time a quad
// of its mode is drawn and kept for the canvas's life.
class CanvasPrograms {
  public:
    // Makes the program for `mode` current, with the frame's size set. Its uniform locations
    // were looked up once, when it was made; its samplers read units 0 (glyphs) and 1 (layer).
    void use(std::uint32_t mode, Vec2 frameSize);
    // How many programs have been compiled so far.
    std::size_t built() const { return programs_.size(); }

  private:
    struct Entry {
        gl::Program program;
        GLint frameSize;
        Vec2 frameSizeSet{0.0f};  // uniforms live in the program: set again only on a change
    };
    Entry& entry(std::uint32_t mode);

    std::unordered_map<std::uint32_t, Entry> programs_;
};

}  // namespace engine
