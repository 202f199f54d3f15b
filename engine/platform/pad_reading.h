#pragma once

// A game pad as a browser reads it (the Gamepad API, in its standard layout), polled rather than
// heard: the page's window compares each reading with the last and hands on what changed as
// the events the desktop's game controller gives, so the game sees one kind of pad.

#include <array>
#include <cstddef>
#include <deque>

#include "engine/platform/input_event.h"

namespace engine {

struct PadReading {
    // The standard layout's buttons, by its numbers: 0 A, 1 B, 9 Start, 12 to 15 the d-pad.
    static constexpr std::size_t kButtons = 16;

    bool connected = false;
    std::array<bool, kButtons> buttons{};
    float leftX = 0.0f;  // the left stick, -1 to 1, positive right and down
    float leftY = 0.0f;
};

// Appends to `events` what changed from `before` to `now`: the buttons the game knows pressed or
// released, and each axis of the left stick that moved. A pad that went away lets go of
// everything it held.
void padChanges(const PadReading& before, const PadReading& now, std::deque<InputEvent>& events);

}  // namespace engine
