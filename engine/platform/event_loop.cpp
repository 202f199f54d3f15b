#include "engine/platform/event_loop.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kInterval = AnimationTimer::kIntervalMs / 1000.0;
// Past this much lateness (a suspended process, a debugger) the deadlines start again from now
// instead of firing a burst of catch-up events. Below it, missed steps are caught up: the first
// frames on a software renderer compile their shaders for a few hundred milliseconds, and the
// game must not lose that time.
constexpr double kGiveUpLateness = 1.0;

ShiftState shiftState() {
    ShiftState state;
    const SDL_Keymod keys = SDL_GetModState();
    state.shift = keys & KMOD_SHIFT;
    state.alt = keys & KMOD_ALT;
    state.ctrl = keys & KMOD_CTRL;
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    state.left = buttons & SDL_BUTTON_LMASK;
    state.right = buttons & SDL_BUTTON_RMASK;
    state.middle = buttons & SDL_BUTTON_MMASK;
    return state;
}

MouseButton buttonOf(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

// Window units to drawable pixels, which differ on high-DPI screens.
void toPixels(Window& window, int x, int y, float& px, float& py) {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    window.windowSize(ww, wh);
    window.drawableSize(dw, dh);
    px = static_cast<float>(x) * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    py = static_cast<float>(y) * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
}

ui::Key keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_TAB:
            return ui::Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ui::Key::Enter;
        case SDLK_SPACE:
            return ui::Key::Space;
        case SDLK_ESCAPE:
            return ui::Key::Escape;
        case SDLK_UP:
            return ui::Key::Up;
        case SDLK_DOWN:
            return ui::Key::Down;
        default:
            return ui::Key::Other;
    }
}

// Returns false when the window was asked to close.
bool handle(const SDL_Event& event, LoopParts& parts) {
    float x = 0, y = 0;
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                fitViewToWindow(parts.window, parts.view);
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) parts.view.viewport().invalidate();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            break;
        case SDL_MOUSEBUTTONDOWN: {
            toPixels(parts.window, event.button.x, event.button.y, x, y);
            parts.view.pointerDown(x, y, buttonOf(event.button.button), shiftState());
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            toPixels(parts.window, event.button.x, event.button.y, x, y);
            parts.view.pointerUp(x, y, buttonOf(event.button.button), shiftState());
            break;
        }
        case SDL_MOUSEMOTION: {
            toPixels(parts.window, event.motion.x, event.motion.y, x, y);
            parts.view.pointerMove(x, y, shiftState());
            break;
        }
        case SDL_KEYDOWN:
            parts.view.keyDown(keyOf(event.key.keysym.sym), event.key.keysym.mod & KMOD_SHIFT);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

void fitViewToWindow(Window& window, OverlaidViewport& view) {
    int w = 0, h = 0;
    window.drawableSize(w, h);
    view.setSize(w, h);
}

void runEventLoop(LoopParts parts) {
    double deadline = parts.clock.now() + kInterval;
    double lastPaint = -kInterval;
    bool stepped = false;
    bool open = true;
    while (open && parts.keepRunning()) {
        const double wait = deadline - parts.clock.now();
        SDL_Event event;
        // Round the wait up: waking a little late keeps one event per deadline, waking early
        // would spin.
        const bool got =
            wait > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000.0)))
                     : SDL_PollEvent(&event);
        if (got) {
            open = handle(event, parts);
            while (open && SDL_PollEvent(&event)) open = handle(event, parts);
        }
        double now = parts.clock.now();
        if (now - deadline > kGiveUpLateness) deadline = now;
        // The game's pace is one step per deadline: when a frame took longer than an interval,
        // the missed steps are taken now, each at its own deadline's time, and the picture
        // catches up at the next paint.
        while (open && now >= deadline) {
            parts.timer.step(deadline);
            stepped = true;
            deadline += kInterval;
            if (parts.onTimerEvent) parts.onTimerEvent();
            now = parts.clock.now();
        }
        // Input alone repaints no faster than the timer would: the picture cannot change faster
        // than the game steps, and each paint costs a full frame on a software renderer.
        const bool due = stepped || now - lastPaint >= kInterval;
        if (open && due && parts.keepRunning() && parts.view.needsPaint()) {
            stepped = false;
            lastPaint = now;
            parts.view.paint(parts.renderer, parts.canvas);
            parts.window.present();
            if (parts.onPresent) parts.onPresent();
        }
    }
}

}  // namespace engine
