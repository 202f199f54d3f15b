#pragma once

#include <cstdint>

#include "engine/input/key.h"

namespace engine {

// What the window tells the program, in the engine's own terms: the layers above map it onto
// their pointer types and take its keys as they are, so nothing above the platform sees SDL.
struct InputEvent {
    enum class Type : std::uint8_t {
        Other,  // anything the game does not react to
        Quit,
        Resized,  // the drawable area changed size
        Exposed,  // the picture was lost and must be drawn again
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,
        Wheel,  // the wheel turned `notches` with the pointer at (x, y)
        KeyUp,
        FocusLost,  // the window lost the keyboard, or was minimised
        FocusGained,
        PadAxis,  // the first game pad's left stick moved: `axis`, `axisValue`
        PadButtonDown,
        PadButtonUp,
    };
    enum class PadButton : std::uint8_t { Other, A, B, Start, Up, Down, Left, Right };
    enum class PadAxis : std::uint8_t { Other, LeftX, LeftY };
    enum class Button : std::uint8_t { Left, Right, Middle };
    using Key = engine::Key;

    Type type = Type::Other;
    float x = 0.0f;  // pointer position in drawable pixels
    float y = 0.0f;
    Button button = Button::Left;  // the button pressed or released
    Key key = Key::Other;
    int notches = 0;      // the wheel's turn, positive away from the user
    bool repeat = false;  // a key down sent again while the key is held
    PadButton padButton = PadButton::Other;
    PadAxis axis = PadAxis::Other;
    float axisValue = 0.0f;  // -1 to 1, positive right and down
    // Modifier keys and the buttons held at the time of the event.
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    bool leftHeld = false;
    bool rightHeld = false;
    bool middleHeld = false;
};

}  // namespace engine
