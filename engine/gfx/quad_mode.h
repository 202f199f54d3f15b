#pragma once

#include <cstdint>

namespace engine {

// What a canvas quad draws, packed in one number: its kind, its brush, and whether a shape is
// filled or outlined. Each mode has its own program (canvas_programs.h), and the quad batch
// starts a new draw call whenever the mode changes.
enum class QuadKind : std::uint32_t { Rect = 0, Ellipse = 1, Glyph = 2, Layer = 3 };
enum class QuadFill : std::uint32_t { Solid = 0, Linear = 1, Radial = 2 };

constexpr std::uint32_t quadMode(QuadKind kind, QuadFill fill = QuadFill::Solid,
                                 bool outline = false) {
    return static_cast<std::uint32_t>(kind) | static_cast<std::uint32_t>(fill) << 4 |
           static_cast<std::uint32_t>(outline) << 8;
}

constexpr QuadKind kindOf(std::uint32_t mode) {
    return static_cast<QuadKind>(mode & 15u);
}
constexpr QuadFill fillOf(std::uint32_t mode) {
    return static_cast<QuadFill>(mode >> 4 & 15u);
}
constexpr bool outlineOf(std::uint32_t mode) {
    return (mode >> 8 & 1u) != 0;
}

}  // namespace engine
