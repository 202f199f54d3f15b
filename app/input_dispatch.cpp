/*
 * Translates platform input events into calls on the view, or on the surface for full screen. Pad
 * buttons are turned into keys by keyOfPad and then take the same keyDown and keyUp as the
 * keyboard. The result only says whether to go on: Quit gives false, and an event of a type not
 * handled here is dropped and gives true.
 */
#include "app/input_dispatch.h"

#include <iterator>
#include <utility>

#include "app/surface.h"

namespace {

using Type = engine::InputEvent::Type;

engine::MouseButton buttonOf(engine::InputEvent::Button button) {
    switch (button) {
        case engine::InputEvent::Button::Right:
            return engine::MouseButton::Right;
        case engine::InputEvent::Button::Middle:
            return engine::MouseButton::Middle;
        // Whatever is neither right nor middle counts as the left button.
        default:
            return engine::MouseButton::Left;
    }
}

engine::ShiftState shiftOf(const engine::InputEvent& event) {
    engine::ShiftState state;
    state.shift = event.shift;
    state.alt = event.alt;
    state.ctrl = event.ctrl;
    state.left = event.leftHeld;
    state.right = event.rightHeld;
    state.middle = event.middleHeld;
    return state;
}

// F11 and Alt+Enter belong to the window, whatever the game shows.
bool togglesFullscreen(const engine::InputEvent& event) {
    using Key = engine::InputEvent::Key;
    return event.key == Key::F11 || (event.key == Key::Enter && event.alt);
}

}  // namespace

bool dispatchInput(const engine::InputEvent& event, Surface& surface,
                   engine::OverlaidViewport& view) {
    switch (event.type) {
        case Type::Quit:
            return false;
        case Type::Resized:
            fitViewToSurface(surface, view);
            break;
        case Type::Exposed:
            // The loop paints only when the view needs it, so an exposed window has to ask for a
            // new picture even though nothing in the game changed.
            view.viewport().invalidate();
            break;
        case Type::PointerDown:
            view.pointerDown(event.x, event.y, buttonOf(event.button), shiftOf(event));
            break;
        case Type::PointerUp:
            view.pointerUp(event.x, event.y, buttonOf(event.button), shiftOf(event));
            break;
        case Type::PointerMove:
            view.pointerMove(event.x, event.y, shiftOf(event));
            break;
        case Type::KeyDown:
            if (togglesFullscreen(event)) {
                // A held key repeats, and each repeat would flip the window again. Repeats are
                // dropped here rather than passed to the view; the key's release still reaches it
                // through KeyUp.
                if (!event.repeat) surface.toggleFullscreen();
                break;
            }
            view.keyDown(event.key, event.shift, event.repeat);
            break;
        case Type::KeyUp:
            view.keyUp(event.key);
            break;
        case Type::FocusLost:
            view.attentionLost();
            break;
        case Type::FocusGained:
            view.attentionGained();
            break;
        case Type::PadButtonDown:
            // Goes straight to the view, past the full-screen test, with Shift given as not held.
            view.keyDown(keyOfPad(event.padButton), false);
            break;
        case Type::PadButtonUp:
            view.keyUp(keyOfPad(event.padButton));
            break;
        case Type::PadAxis:
            // The flag is true for LeftX and false for whichever other named axis moved; Other
            // never reaches the view.
            if (event.axis != engine::InputEvent::PadAxis::Other)
                view.stick(event.axis == engine::InputEvent::PadAxis::LeftX, event.axisValue);
            break;
        case Type::Wheel:
            view.wheel(event.x, event.y, event.notches);
            break;
        default:
            break;
    }
    return true;
}

engine::ui::Key keyOfPad(engine::InputEvent::PadButton button) {
    using P = engine::InputEvent::PadButton;
    using K = engine::ui::Key;
    // clang-format off
    static constexpr std::pair<P, K> kButtons[] = {
        {P::A, K::Enter}, {P::B, K::Escape}, {P::Start, K::P}, {P::Up, K::Up},
        {P::Down, K::Down}, {P::Left, K::Left}, {P::Right, K::Right},
    };
    // clang-format on
    static_assert(std::size(kButtons) == static_cast<std::size_t>(P::Right),
                  "a key for every button but Other");
    // A button with no pair, such as Other, falls out of the loop to K::Other. The check above
    // ties the number of pairs to the value of P::Right, 7 for the seven listed, so the table and
    // the enumeration have to change together.
    for (const auto& [pad, key] : kButtons)
        if (pad == button) return key;
    return K::Other;
}
