// The window in a browser: the page's canvas, sized to fill its box at the screen's own pixel
// density, with a WebGL2 context. The page's events are queued as they come and handed out by
// nextEvent; nothing here ever waits.

#include "engine/platform/window.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/platform/pad_reading.h"
#include "engine/platform/web/page.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";
using Key = InputEvent::Key;
using Type = InputEvent::Type;

// As on the desktop: the paddle's letters by their place on the keyboard (`code`), so they sit
// beside each other on any layout; P, M and O by the letter printed on the key; the others by
// their place, which is their meaning. F11 is the browser's own.
Key keyOf(const EmscriptenKeyboardEvent& e) {
    // clang-format off
    static constexpr std::pair<std::string_view, Key> kPlaces[] = {
        {"KeyW", Key::W},          {"KeyA", Key::A},            {"KeyS", Key::S},
        {"KeyD", Key::D},          {"Tab", Key::Tab},           {"Enter", Key::Enter},
        {"NumpadEnter", Key::Enter}, {"Space", Key::Space},     {"Escape", Key::Escape},
        {"ArrowUp", Key::Up},      {"ArrowDown", Key::Down},    {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right}, {"PageUp", Key::PageUp},    {"PageDown", Key::PageDown},
        {"Home", Key::Home},       {"End", Key::End},           {"F1", Key::F1},
    };
    static constexpr std::pair<std::string_view, Key> kLetters[] = {
        {"p", Key::P}, {"P", Key::P}, {"m", Key::M}, {"M", Key::M}, {"o", Key::O}, {"O", Key::O},
    };
    // clang-format on
    for (const auto& [code, key] : kPlaces)
        if (code == e.code) return key;
    for (const auto& [letter, key] : kLetters)
        if (letter == e.key) return key;
    return Key::Other;
}

}  // namespace

struct Window::Native {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::deque<InputEvent> events;
    int width = 1;  // the canvas's drawing buffer, in pixels
    int height = 1;
    float density = 1;  // pixels per CSS pixel
    float scale = 1;    // pixels per window unit: the density, less on a canvas too small
    float left = 0;     // where the canvas sits in the page's window, in CSS pixels
    float top = 0;
    PadReading pad;              // the pad in use as last read
    int padIndex = -1;           // its place in the browser's list; -1 while there is none
    std::optional<long> finger;  // the touch that stands for the mouse, while it lasts
    bool touched = false;        // a finger has touched the canvas

    double leastWidth = 1;  // the size the game asked for, in window units
    double leastHeight = 1;

    // The canvas's drawing buffer follows its box on the page and the screen's density. A box
    // smaller than the size the game asked for (a phone held upright) shows the game laid out
    // at that size and scaled down into it: its panels do not fit in less.
    void fit() {
        double cssWidth = 0, cssHeight = 0;
        emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
        density = static_cast<float>(emscripten_get_device_pixel_ratio());
        const double shrink = std::min({1.0, cssWidth / leastWidth, cssHeight / leastHeight});
        scale = density * static_cast<float>(std::max(shrink, 0.01));
        width = std::max(1, static_cast<int>(std::lround(cssWidth * density)));
        height = std::max(1, static_cast<int>(std::lround(cssHeight * density)));
        emscripten_set_canvas_element_size(kCanvas, width, height);
        // clang-format off
        left = static_cast<float>(EM_ASM_DOUBLE({
            return document.querySelector(UTF8ToString($0)).getBoundingClientRect().left;
        }, kCanvas));
        top = static_cast<float>(EM_ASM_DOUBLE({
            return document.querySelector(UTF8ToString($0)).getBoundingClientRect().top;
        }, kCanvas));
        // clang-format on
    }

    void push(InputEvent event) { events.push_back(event); }

    // A point of the page's window, given in CSS pixels, in the canvas's drawing buffer: from
    // the page's window, so a drag goes on, and ends, outside the canvas too.
    void place(long clientX, long clientY, InputEvent& event) const {
        event.x = (static_cast<float>(clientX) - left) * density;
        event.y = (static_cast<float>(clientY) - top) * density;
    }

    void pointer(Type type, const EmscriptenMouseEvent& e) {
        InputEvent event;
        event.type = type;
        place(e.clientX, e.clientY, event);
        event.button = e.button == 2   ? InputEvent::Button::Right
                       : e.button == 1 ? InputEvent::Button::Middle
                                       : InputEvent::Button::Left;
        event.shift = e.shiftKey;
        event.alt = e.altKey;
        event.ctrl = e.ctrlKey;
        event.leftHeld = (e.buttons & 1) != 0;
        event.rightHeld = (e.buttons & 2) != 0;
        event.middleHeld = (e.buttons & 4) != 0;
        push(event);
    }

    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
        auto& n = *static_cast<Native*>(self);
        switch (type) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
                n.pointer(Type::PointerDown, *e);
                return true;  // no text selection starts on the canvas
            case EMSCRIPTEN_EVENT_MOUSEUP:
                n.pointer(Type::PointerUp, *e);
                return false;
            default:
                n.pointer(Type::PointerMove, *e);
                return false;
        }
    }

    // The first finger on the canvas is the mouse with its left button held, from touch to lift:
    // the paddle, the buttons and the panels take it by the mouse's own path. Other fingers are
    // left alone until it lifts. Taking every touch also keeps the page from scrolling or
    // zooming under the game, and the browser from making up mouse events of its own.
    void touch(Type type, const EmscriptenTouchPoint& t, bool held) {
        InputEvent event;
        event.type = type;
        place(t.clientX, t.clientY, event);
        event.button = InputEvent::Button::Left;
        event.leftHeld = held;
        push(event);
    }

    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
        auto& n = *static_cast<Native*>(self);
        n.touched = true;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
                if (n.finger) continue;
                n.finger = t.identifier;
                n.touch(Type::PointerMove, t, false);  // the pointer comes to the finger first
                n.touch(Type::PointerDown, t, true);
            } else if (n.finger == t.identifier) {
                const bool lifted = type != EMSCRIPTEN_EVENT_TOUCHMOVE;
                n.touch(lifted ? Type::PointerUp : Type::PointerMove, t, !lifted);
                if (lifted) n.finger.reset();
            }
        }
        return true;
    }

    static EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void* self) {
        auto& n = *static_cast<Native*>(self);
        if (e->deltaY == 0) return false;
        InputEvent event;
        event.type = Type::Wheel;
        n.place(e->mouse.clientX, e->mouse.clientY, event);
        event.notches = e->deltaY < 0 ? 1 : -1;  // positive away from the player
        n.push(event);
        return true;
    }

    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
        const Key key = keyOf(*e);
        // The browser's own keys and shortcuts (Ctrl+P prints) stay the browser's.
        if (key == Key::Other || e->ctrlKey || e->metaKey) return false;
        InputEvent event;
        event.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? Type::KeyDown : Type::KeyUp;
        event.key = key;
        event.repeat = e->repeat;
        event.shift = e->shiftKey;
        event.alt = e->altKey;
        event.ctrl = e->ctrlKey;
        static_cast<Native*>(self)->push(event);
        return true;
    }

    static EM_BOOL onFocus(int type, const EmscriptenFocusEvent*, void* self) {
        InputEvent event;
        event.type = type == EMSCRIPTEN_EVENT_BLUR ? Type::FocusLost : Type::FocusGained;
        static_cast<Native*>(self)->push(event);
        return false;
    }

    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        InputEvent event;
        event.type = e->hidden ? Type::FocusLost : Type::FocusGained;
        static_cast<Native*>(self)->push(event);
        return false;
    }

    static EM_BOOL onResize(int, const EmscriptenUiEvent*, void* self) {
        auto& n = *static_cast<Native*>(self);
        n.fit();
        InputEvent event;
        event.type = Type::Resized;
        n.push(event);
        return false;
    }

    // The browser tells nothing of pads as they move: they are read when the game runs out of
    // events. The first pad found is the one used until it goes; one plugged in later is found
    // at its first reading.
    void readPad() {
        if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
        EmscriptenGamepadEvent g{};
        const auto there = [&g](int i) {
            return emscripten_get_gamepad_status(i, &g) == EMSCRIPTEN_RESULT_SUCCESS && g.connected;
        };
        if (padIndex < 0 || !there(padIndex)) {
            padIndex = -1;
            for (int i = 0; i < emscripten_get_num_gamepads() && padIndex < 0; ++i)
                if (there(i)) padIndex = i;
        }
        PadReading now;
        if (padIndex >= 0) {
            now.connected = true;
            for (std::size_t b = 0; b < PadReading::kButtons && b < std::size_t(g.numButtons); ++b)
                now.buttons[b] = g.digitalButton[b];
            now.leftX = g.numAxes > 0 ? static_cast<float>(g.axis[0]) : 0.0f;
            now.leftY = g.numAxes > 1 ? static_cast<float>(g.axis[1]) : 0.0f;
        }
        padChanges(pad, now, events);
        pad = now;
    }

    void listen() {
        const char* page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
        emscripten_set_mousedown_callback(kCanvas, this, true, onMouse);
        emscripten_set_mouseup_callback(page, this, true, onMouse);
        emscripten_set_mousemove_callback(page, this, true, onMouse);
        emscripten_set_wheel_callback(kCanvas, this, true, onWheel);
        emscripten_set_touchstart_callback(kCanvas, this, true, onTouch);
        emscripten_set_touchmove_callback(kCanvas, this, true, onTouch);
        emscripten_set_touchend_callback(kCanvas, this, true, onTouch);
        emscripten_set_touchcancel_callback(kCanvas, this, true, onTouch);
        emscripten_set_keydown_callback(page, this, true, onKey);
        emscripten_set_keyup_callback(page, this, true, onKey);
        emscripten_set_blur_callback(page, this, true, onFocus);
        emscripten_set_focus_callback(page, this, true, onFocus);
        emscripten_set_visibilitychange_callback(this, true, onVisibility);
        emscripten_set_resize_callback(page, this, true, onResize);
    }
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()) {
    native_->leastWidth = std::max(options.width, 1);
    native_->leastHeight = std::max(options.height, 1);
    native_->fit();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // With an alpha channel, the page's buffer has the format of the renderer's multisampled
    // target, which WebGL2 asks of a resolving blit.
    attributes.alpha = true;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;  // the renderer resolves its own multisampled target
    native_->context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (native_->context <= 0) throw std::runtime_error("this browser gives no WebGL2 context");
    emscripten_webgl_make_context_current(native_->context);
    native_->listen();
    vsync_ = true;  // the page is drawn at the display's refresh, whatever the game does
}

Window::~Window() {
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(native_->context);
}

void Window::drawableSize(int& width, int& height) const {
    width = native_->width;
    height = native_->height;
}

float Window::scale() const {
    return native_->scale;
}

void Window::setClientSize(int, int) {}  // the page sizes its canvas

void Window::present() {}  // the browser shows the canvas when the frame's callback returns

bool Window::nextEvent(InputEvent& event, double) {
    if (native_->events.empty()) native_->readPad();
    if (native_->events.empty()) return false;
    event = native_->events.front();
    native_->events.pop_front();
    return true;
}

bool Window::setVsync(bool) {
    return true;
}

double Window::refreshInterval() const {
    return 1.0 / 60.0;
}

void Window::setIcon(int, int, const std::uint8_t*) {}  // the page has its own

void Window::setFullscreen(bool on) {
    if (on)
        emscripten_request_fullscreen(kCanvas, true);  // at the player's next key or click
    else
        emscripten_exit_fullscreen();
}

bool Window::fullscreen() const {
    EmscriptenFullscreenChangeEvent status;
    return emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
           status.isFullscreen;
}

bool Window::touchScreen() const {
    // clang-format off
    return native_->touched || EM_ASM_INT({
        return navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
    }) != 0;
    // clang-format on
}

void Window::windowedSize(int& width, int& height) const {
    drawableSize(width, height);  // a page has no window of its own
}

void reportError(const std::string& title, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    web::showOnPage(message);
}

void web::showOnPage(const std::string& message) {
    // clang-format off
    EM_ASM({
        const box = document.getElementById('message');
        if (box) { box.textContent = UTF8ToString($0); box.hidden = false; }
    }, message.c_str());
    // clang-format on
}

}  // namespace engine
