#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine::ui {

// Colours are 0xAARRGGBB, alpha in the top byte.
inline constexpr std::uint32_t kBlack = 0xFF000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;

enum class BrushKind : std::uint8_t { None, Solid, LinearGradient, RadialGradient };

// How a shape's inside is filled. Gradient geometry is relative to the box of the shape being
// filled, so the same brush fits any size:
// - linear: from `start` (colour at offset 0) to `stop` (colour at offset 1), both given as
//   fractions of the box's width and height;
// - radial: offset 0 at the rim of the ellipse inscribed in the box, offset 1 at its centre.
struct Brush {
    BrushKind kind = BrushKind::None;
    std::uint32_t color0 = 0;  // a solid brush's colour; a gradient's colour at offset 0
    std::uint32_t color1 = 0;  // a gradient's colour at offset 1
    Vec2 start{0.5f, 1.0f};
    Vec2 stop{0.5f, 0.0f};

    static Brush none() { return {}; }
    static Brush solid(std::uint32_t color) { return {BrushKind::Solid, color, color}; }
    static Brush linear(Vec2 start, Vec2 stop, std::uint32_t at0, std::uint32_t at1) {
        return {BrushKind::LinearGradient, at0, at1, start, stop};
    }
    // Bottom edge to top edge, the direction every gradient of the game's overlays runs.
    static Brush verticalGradient(std::uint32_t bottom, std::uint32_t top) {
        return linear({0.5f, 1.0f}, {0.5f, 0.0f}, bottom, top);
    }
    static Brush radial(std::uint32_t rim, std::uint32_t centre) {
        return {BrushKind::RadialGradient, rim, centre};
    }

    bool operator==(const Brush&) const = default;
};

// An outline. A thickness of 0 draws none.
struct Stroke {
    std::uint32_t color = kBlack;
    float thickness = 1.0f;

    bool draws() const { return thickness > 0 && (color >> 24) != 0; }
    bool operator==(const Stroke&) const = default;
};

}  // namespace engine::ui
