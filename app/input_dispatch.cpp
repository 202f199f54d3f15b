#include "app/input_dispatch.h"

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
    switch (key) {
        case In::Tab:
            return Out::Tab;
        case In::Enter:
            return Out::Enter;
        case In::Space:
            return Out::Space;
        case In::Escape:
            return Out::Escape;
        case In::Up:
            return Out::Up;
        case In::Down:
            return Out::Down;
        case In::PageUp:
            return Out::PageUp;
        case In::PageDown:
            return Out::PageDown;
        case In::Home:
            return Out::Home;
        case In::End:
            return Out::End;
        default:
            return Out::Other;
    }
}

}  // namespace

bool dispatchInput(const engine::InputEvent& event, const Surface& surface,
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
            view.keyDown(keyOf(event.key), event.shift);
            break;
        case Type::Wheel:
            view.wheel(event.x, event.y, event.notches);
            break;
        default:
            break;
    }
    return true;
}
