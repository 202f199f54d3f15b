#pragma once

#include <cstdint>

namespace engine {

// The keys the game reacts to, one list for the whole engine: the platform maps its own key
// codes onto these (everything else is Other) and the 2D layer and the game take them as they
// come.
enum class Key : std::uint8_t {
    Other,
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
    O,
    F1,
    F11,
};

}  // namespace engine
