/*
 * Turns two polled readings into queued events, buttons first in table order, then the stick's two
 * axes. It keeps no state: the caller holds the last reading.
 */
#include "engine/platform/pad_reading.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

using PadButton = InputEvent::PadButton;

// clang-format off
constexpr std::pair<std::size_t, PadButton> kStandardButtons[] = {
    {0, PadButton::A},   {1, PadButton::B},     {9, PadButton::Start}, {12, PadButton::Up},
    {13, PadButton::Down}, {14, PadButton::Left}, {15, PadButton::Right},
};
// clang-format on

// A stick's reading wavers by a hair between polls; smaller moves than this are not news.
constexpr float kAxisStep = 1.0f / 512.0f;

void axisMoved(InputEvent::PadAxis axis, float before, float now, std::deque<InputEvent>& events) {
    // A return to exactly 0 is sent however small the move: 0.001 to 0 is under 1/512 (about
    // 0.00195) yet passes, so a released stick ends at rest.
    if (std::abs(now - before) < kAxisStep && !(now == 0.0f && before != 0.0f)) return;
    InputEvent event;
    event.type = InputEvent::Type::PadAxis;
    event.axis = axis;
    event.axisValue = std::fmax(-1.0f, std::fmin(1.0f, now));
    events.push_back(event);
}

}  // namespace

void padChanges(const PadReading& before, const PadReading& now, std::deque<InputEvent>& events) {
    const PadReading released{};
    // A disconnected pad is compared as all released and centred, whatever else `now` holds, so
    // held buttons get their up events and an off-centre stick its 0.
    const PadReading& after = now.connected ? now : released;
    for (const auto& [number, button] : kStandardButtons) {
        if (before.buttons[number] == after.buttons[number]) continue;
        InputEvent event;
        event.type =
            after.buttons[number] ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
        event.padButton = button;
        events.push_back(event);
    }
    axisMoved(InputEvent::PadAxis::LeftX, before.leftX, after.leftX, events);
    axisMoved(InputEvent::PadAxis::LeftY, before.leftY, after.leftY, events);
}

}  // namespace engine
