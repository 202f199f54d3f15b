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
    Left,
    Right,
    // Letters by their place on the keyboard (the W of QWERTY is the Z of AZERTY), for the
    // paddle's keys beside the arrows.
    W,
    A,
    S,
    D,
    // Letters as labelled.
    P,
    M,
    F11,
    Other,
};

}  // namespace engine::ui
