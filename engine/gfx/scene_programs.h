#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/gfx/gl_objects.h"
#include "engine/scene/renderer.h"

namespace engine {

// What a part of a mesh is drawn with, chosen on the CPU so each program does only its own work.
enum class SurfaceKind : std::uint8_t { LitTextured, Lit, Flat, Textured };

// The scene's programs, one per surface kind, each compiled the first time a frame needs it:
// the intro's first picture compiles only what it shows.
class ScenePrograms {
  public:
    static constexpr int kMaxLights = 4;  // the game never lights a frame with more than one

    struct Program {
        gl::Program program;
        GLint model, normalMatrix, opacity, flatColor;
        GLint diffuse, ambient, emissive, specular, shininess;
        GLint viewProjection, eye, lightCount;
        std::array<GLint, kMaxLights> lightType, lightPosition, lightDirection, lightColor,
            lightCosCutOff;
        std::uint64_t frameSet = 0;  // the frame whose camera and lights are set
    };

    // Binds the program for `kind`, with the camera and the lights of `frame` (numbered
    // `frameNumber`) set on it.
    Program& use(SurfaceKind kind, const FrameSetup& frame, std::uint64_t frameNumber);
    // How many programs have been compiled so far.
    std::size_t built() const;

  private:
    Program& compiled(SurfaceKind kind);
    std::array<std::optional<Program>, 4> programs_;
};

}  // namespace engine
