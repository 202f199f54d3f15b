#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

enum class MouseButton : std::uint8_t { Left, Right, Middle };

// The keys and buttons held during a pointer event.
struct ShiftState {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    bool left = false;
    bool right = false;
    bool middle = false;
};

// What a node receives with a pointer press, move or release: the pixel position in the window
// and the pointer's ray in the receiving node's own frame (origin as a point, direction as a
// unit direction).
struct PointerEvent {
    MouseButton button = MouseButton::Left;
    ShiftState shift;
    float x = 0.0f;
    float y = 0.0f;
    Vec3 rayOrigin{0.0f};
    Vec3 rayDirection{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
