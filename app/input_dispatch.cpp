#include "app/input_dispatch.h"

#include <utility>

#include "app/game_loop.h"

namespace {

using Type = engine::InputEvent::Type;

engine::MouseButton buttonOf(engine::InputEvent::Button button) {
    switch (button) {
        case engine::InputEvent::Button::Right:
            return engine::MouseButton::Right;
        case engine::InputEvent::Button::Middle:
            return engine::MouseButton::Middle;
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

engine::ui::Key keyOf(engine::InputEvent::Key key) {
    using In = engine::InputEvent::Key;
    using Out = engine::ui::Key;
    // clang-format off
    static constexpr std::pair<In, Out> kKeys[] = {
        {In::Tab, Out::Tab},       {In::Enter, Out::Enter},       {In::Space, Out::Space},
        {In::Escape, Out::Escape}, {In::Up, Out::Up},             {In::Down, Out::Down},
        {In::Left, Out::Left},     {In::Right, Out::Right},       {In::PageUp, Out::PageUp},
        {In::PageDown, Out::PageDown}, {In::Home, Out::Home},     {In::End, Out::End},
        {In::W, Out::W},           {In::A, Out::A},               {In::S, Out::S},
        {In::D, Out::D},           {In::P, Out::P},               {In::M, Out::M},
        {In::F11, Out::F11},
    };
    // clang-format on
    for (const auto& [in, out] : kKeys)
        if (in == key) return out;
    return Out::Other;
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
                if (!event.repeat) surface.toggleFullscreen();
                break;
            }
            view.keyDown(keyOf(event.key), event.shift, event.repeat);
            break;
        case Type::KeyUp:
            view.keyUp(keyOf(event.key));
            break;
        case Type::FocusLost:
            view.attentionLost();
            break;
        case Type::FocusGained:
            view.attentionGained();
            break;
        case Type::PadButtonDown:
            view.keyDown(keyOfPad(event.padButton), false);
            break;
        case Type::PadButtonUp:
            view.keyUp(keyOfPad(event.padButton));
            break;
        case Type::PadAxis:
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
    for (const auto& [pad, key] : kButtons)
        if (pad == button) return key;
    return K::Other;
}
