#pragma once

#include <cstdint>

namespace engine::ui {

// The keys the 2D layer reacts to; the platform layer maps its own key codes onto these and
// sends everything else as Other.
enum class Key : std::uint8_t {
    Tab,
    Enter,
    Space,
    Escape,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Other,
};

}  // namespace engine::ui
