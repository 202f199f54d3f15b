/*
 * Opens one SDL window with an OpenGL 3.3 core context and turns SDL's event queue into
 * InputEvents. The handles and flags sit in Native, which the constructor fills and the destructor
 * takes down. In nextEvent an SDL event goes first to takePad, which may open or close the
 * controller, then through translate, and is blanked if it came from a controller other than the
 * open one. present feeds back into that path, as controllers are not started before the first
 * swap. Sizes are kept in window units, while pointer positions are handed out in drawable pixels.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

// Raw SDL handles with no destructor of their own: ~Window releases them, and so do the
// constructor's failure paths.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_GameController* pad = nullptr;  // the first pad plugged in, while it is
    // Pads are looked for once the first picture is shown: the first picture needs none, and
    // the system's device scan would hold it back.
    bool padsWanted = false;
    // Set only when the controller subsystem did start, so the destructor quits it only then.
    bool padsStarted = false;
    bool presented = false;
    // The client size the window had before it last filled the screen.
    int windowedWidth = 0;
    int windowedHeight = 0;

    // The first pad found is opened; when it goes, the next one still plugged in takes its
    // place.
    void takePad(const SDL_Event& sdl) {
        // On removal `which` is an instance id, but on arrival it is a device index, so it is
        // compared with the open pad for removals only.
        if (sdl.type == SDL_CONTROLLERDEVICEREMOVED && pad &&
            sdl.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
        }
        if (pad ||
            (sdl.type != SDL_CONTROLLERDEVICEADDED && sdl.type != SDL_CONTROLLERDEVICEREMOVED))
            return;
        // Arrivals and removals both rescan the whole device list, so the index in the event is
        // not needed. A pad that fails to open leaves `pad` null and the loop tries the next one.
        for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i)
            if (SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
    }
};

namespace {

// One mask for starting and quitting, because SDL counts references per subsystem and the two must
// match. Controllers are left out and started in nextEvent.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;
// What a display that reports no refresh rate (Xvfb, some remote desktops) is taken to show.
constexpr double kDefaultRefreshHz = 60.0;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

using Key = InputEvent::Key;
using Button = InputEvent::Button;

Key keyOf(const SDL_Keysym& sym) {
    // The paddle's letters by their place, so they sit beside each other on any layout.
    switch (sym.scancode) {
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        default:
            break;
    }
    // The other keys go by what they type, so P, M and O follow the printed letter. The position
    // check above wins: on a French layout the key in the W position types z and still gives
    // Key::W.
    switch (sym.sym) {
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_p:
            return Key::P;
        case SDLK_m:
            return Key::M;
        case SDLK_o:
            return Key::O;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F11:
            return Key::F11;
        default:
            return Key::Other;
    }
}

InputEvent::PadButton padButtonOf(Uint8 button) {
    using P = InputEvent::PadButton;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return P::A;
        case SDL_CONTROLLER_BUTTON_B:
            return P::B;
        case SDL_CONTROLLER_BUTTON_START:
            return P::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return P::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return P::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return P::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return P::Right;
        default:
            return P::Other;
    }
}

Button buttonOf(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) return Button::Right;
    if (button == SDL_BUTTON_MIDDLE) return Button::Middle;
    return Button::Left;
}

// Takes the state SDL holds when the event is translated, not a state stored in the event. The
// shift, alt and ctrl masks cover the left and the right key alike.
void readModifiers(InputEvent& event) {
    const SDL_Keymod keys = SDL_GetModState();
    event.shift = keys & KMOD_SHIFT;
    event.alt = keys & KMOD_ALT;
    event.ctrl = keys & KMOD_CTRL;
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    event.leftHeld = buttons & SDL_BUTTON_LMASK;
    event.rightHeld = buttons & SDL_BUTTON_RMASK;
    event.middleHeld = buttons & SDL_BUTTON_MMASK;
}

// Window units to drawable pixels, which differ on high-DPI screens.
void placePointer(SDL_Window* window, int x, int y, InputEvent& event) {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // With a window 1280 units wide and a drawable of 2560 pixels, x = 100 becomes 200. The max
    // keeps a window of zero width from dividing by zero.
    event.x = static_cast<float>(x) * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    event.y = static_cast<float>(y) * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
}

InputEvent::Type windowEventType(Uint8 what) {
    switch (what) {
        // SDL sends this for resizes by the user and by the program, so setClientSize is reported
        // too. The narrower SDL_WINDOWEVENT_RESIZED falls to Other, which keeps one resize from
        // being reported twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return InputEvent::Type::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
            return InputEvent::Type::Exposed;
        case SDL_WINDOWEVENT_CLOSE:
            return InputEvent::Type::Quit;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return InputEvent::Type::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return InputEvent::Type::FocusGained;
        default:
            return InputEvent::Type::Other;
    }
}

// Fields that a case does not set keep InputEvent's defaults. An SDL event with no case here still
// comes back as an event, with the modifiers filled in.
InputEvent translate(const SDL_Event& sdl, SDL_Window* window) {
    InputEvent event;
    switch (sdl.type) {
        case SDL_QUIT:
            event.type = InputEvent::Type::Quit;
            break;
        case SDL_WINDOWEVENT:
            event.type = windowEventType(sdl.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            event.type = sdl.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                         : InputEvent::Type::PointerUp;
            event.button = buttonOf(sdl.button.button);
            placePointer(window, sdl.button.x, sdl.button.y, event);
            break;
        case SDL_MOUSEMOTION:
            event.type = InputEvent::Type::PointerMove;
            placePointer(window, sdl.motion.x, sdl.motion.y, event);
            break;
        case SDL_MOUSEWHEEL: {
            event.type = InputEvent::Type::Wheel;
            const int turn = sdl.wheel.y;
            // With natural scrolling SDL gives the amount reversed and marks it flipped; negating
            // it restores the wheel's own direction, so a flipped 1 becomes -1.
            event.notches = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -turn : turn;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            placePointer(window, x, y, event);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            event.type = InputEvent::Type::PadAxis;
            event.axis = sdl.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX   ? InputEvent::PadAxis::LeftX
                         : sdl.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? InputEvent::PadAxis::LeftY
                                                                       : InputEvent::PadAxis::Other;
            // The raw range is -32768 to 32767, so full left would give slightly less than -1
            // without the clamp; 16384 gives about 0.5.
            event.axisValue =
                std::clamp(static_cast<float>(sdl.caxis.value) / 32767.0f, -1.0f, 1.0f);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            event.type = sdl.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::PadButtonDown
                                                              : InputEvent::Type::PadButtonUp;
            event.padButton = padButtonOf(sdl.cbutton.button);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.repeat = sdl.key.repeat != 0;
            event.type =
                sdl.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            event.key = keyOf(sdl.key.keysym);
            break;
        default:
            break;
    }
    readModifiers(event);
    return event;
}

}  // namespace

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()) {
    // The hint has to come before the video subsystem starts, as that is when SDL picks its
    // driver.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(kSubsystems) != 0) fail("the video system could not be started");
    // These attributes must be set before the window is created, since SDL chooses the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Without antialiasing the renderer draws straight into the window and needs its depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A size asked for on a larger screen (a remembered one) fits the screen it opens on.
    int width = options.width, height = options.height;
    SDL_Rect usable;
    // Width and height are cut separately: 2560 x 1440 on a usable area of 1920 x 1040 opens at
    // 1920 x 1040. If the query fails, the size asked for stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!native_->window) {
        // A constructor that throws never gets its destructor run, so whatever has been started
        // must be undone by hand here and in the next failure branch.
        SDL_QuitSubSystem(kSubsystems);
        fail("the window could not be opened");
    }
    native_->context = SDL_GL_CreateContext(native_->window);
    if (!native_->context) {
        SDL_DestroyWindow(native_->window);
        SDL_QuitSubSystem(kSubsystems);
        fail("no OpenGL 3.3 context could be made");
    }
    SDL_GL_MakeCurrent(native_->window, native_->context);
    native_->windowedWidth = width;
    native_->windowedHeight = height;
    if (options.resizable)
        SDL_SetWindowMinimumSize(native_->window, options.minWidth, options.minHeight);
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
    // A refusal is not an error; vsync() then reports false.
    setVsync(options.vsync);
    native_->padsWanted = !options.offscreen;
}

// The pad is closed before its subsystem quits, and the context goes before its window. SDL_Quit
// ends SDL for the whole program, so nothing else may still be using it when a Window is
// destroyed.
Window::~Window() {
    if (native_->pad) SDL_GameControllerClose(native_->pad);
    if (native_->padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_GL_DeleteContext(native_->context);
    SDL_DestroyWindow(native_->window);
    SDL_QuitSubSystem(kSubsystems);
    SDL_Quit();
}

void Window::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(native_->window, &width, &height);
}

void Window::setClientSize(int width, int height) {
    SDL_SetWindowSize(native_->window, width, height);
}

void Window::present() {
    SDL_GL_SwapWindow(native_->window);
    native_->presented = true;
}

bool Window::setVsync(bool on) {
    // Adaptive vsync first: a frame that misses a refresh is shown at once instead of waiting a
    // whole refresh more.
    if (on) {
        // -1 asks for adaptive vsync; where the driver refuses it, plain vsync with 1 is tried.
        // vsync_ is true if either was accepted.
        vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
        return vsync_;
    }
    vsync_ = false;
    return SDL_GL_SetSwapInterval(0) == 0;
}

// Asks afresh on each call, so the result follows the window to another display. 144 Hz gives
// about 0.0069 s; a rate of 0 or a failed query gives 1/60 s, so there is no division by zero.
double Window::refreshInterval() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(native_->window);
    const bool known =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (known ? static_cast<double>(mode.refresh_rate) : kDefaultRefreshHz);
}

bool Window::nextEvent(InputEvent& event, double seconds) {
    if (native_->padsWanted && native_->presented) {
        // Cleared before the attempt, so a failed start is not retried on every call. Pads already
        // plugged in are then announced by SDL as added devices, which is how takePad meets them.
        native_->padsWanted = false;
        // Without game pads (no support, a server) the game plays on as before.
        native_->padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    SDL_Event sdl;
    // Rounded up: waking a little late keeps one timer event per deadline, waking early spins.
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    const bool got = ms > 0 ? SDL_WaitEventTimeout(&sdl, ms) : SDL_PollEvent(&sdl);
    if (!got) return false;
    // Must run before the filter below, which compares the event with the pad that is open now.
    native_->takePad(sdl);
    event = translate(sdl, native_->window);
    // Only the pad in use speaks; another one plugged in alongside stays silent.
    const bool otherPad =
        (sdl.type == SDL_CONTROLLERAXISMOTION || sdl.type == SDL_CONTROLLERBUTTONDOWN ||
         sdl.type == SDL_CONTROLLERBUTTONUP) &&
        (!native_->pad ||
         sdl.cbutton.which != SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(native_->pad)));
    // The event is blanked but still counts as received: returning false would tell a caller
    // emptying the queue that nothing was left.
    if (otherPad) event = InputEvent{};
    return true;
}

// Standard error is written first, so the text is out before the box blocks or fails to show. The
// box has no parent window, so this also works when no Window could be made.
void reportError(const std::string& title, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

float Window::scale() const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(native_->window, &ww, &wh);
    SDL_GL_GetDrawableSize(native_->window, &dw, &dh);
    return ww > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
}

void Window::setFullscreen(bool on) {
    // The size is stored only on the way in; a second call with true would otherwise overwrite it
    // with the size of the full screen.
    if (on && !fullscreen())
        SDL_GetWindowSize(native_->window, &native_->windowedWidth, &native_->windowedHeight);
    SDL_SetWindowFullscreen(native_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::fullscreen() const {
    // SDL's desktop flag includes the plain fullscreen bit, so the test holds for either kind of
    // fullscreen.
    return (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::touchScreen() const {
    // A desktop with a touch screen has its keyboard too, and SDL hands its fingers on as the
    // mouse already.
    return false;
}

void Window::windowedSize(int& width, int& height) const {
    if (fullscreen()) {
        width = native_->windowedWidth;
        height = native_->windowedHeight;
        return;
    }
    SDL_GetWindowSize(native_->window, &width, &height);
}

void Window::setIcon(int width, int height, const std::uint8_t* rgba) {
    // The surface borrows `rgba` without copying, so the pixels must stay valid until it is freed
    // below. The row length is width * 4 bytes, 128 for a 32-pixel icon, with no padding between
    // rows.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(native_->window, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
}

}  // namespace engine
