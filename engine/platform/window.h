#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/input_event.h"

namespace engine {

// A plain fixed window unless told otherwise; the game says what its own window is.
struct WindowOptions {
    std::string title = {};
    int width = 640;  // client area, in window units
    int height = 360;
    bool resizable = false;
    // The least size a resizable window can be given, in window units.
    int minWidth = 0;
    int minHeight = 0;
    // Presents wait for the display's refresh where the driver allows it.
    bool vsync = true;
    // SDL's offscreen video driver: the same GL context as on screen, with no display at all.
    // For tests and headless screenshots; it never paces anything.
    bool offscreen = false;
};

// One window with an OpenGL 3.3 core context made current on it (SDL's on the desktop; in a
// browser, the page's canvas with a WebGL2 context).
class Window {
  public:
    // Throws std::runtime_error with SDL's reason when the window or the context cannot be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in pixels of what is drawn, which differs from the window size on high-DPI
    // screens.
    void drawableSize(int& width, int& height) const;
    // Drawable pixels per window unit: 2 on a high-DPI screen, 1 elsewhere.
    float scale() const;
    void setClientSize(int width, int height);
    void present();

    // Waits up to `seconds` for the next event (0 only looks); false when none came.
    bool nextEvent(InputEvent& event, double seconds);

    // Turns waiting for the display's refresh on or off; false where the driver cannot (as
    // under Xvfb).
    bool setVsync(bool on);
    // True when presents wait for the display's refresh.
    bool vsync() const { return vsync_; }
    // Seconds between two refreshes of the display the window is on.
    double refreshInterval() const;

    // The picture the taskbar and the window's frame show: `rgba` holds width x height pixels,
    // 4 bytes each, rows from the top. Where the system takes none, nothing changes.
    void setIcon(int width, int height, const std::uint8_t* rgba);

    // The desktop's whole screen, or back to the window it was.
    void setFullscreen(bool on);
    bool fullscreen() const;
    // The client size in window units the window has, or had before it filled the screen.
    void windowedSize(int& width, int& height) const;
    // Whether the player may have no keyboard at hand: the screen is touched rather than
    // pointed at (a phone, a tablet). Fingers reach the program as the left mouse button.
    bool touchScreen() const;

  private:
    struct Native;  // the platform's own window, drawing context and pads
    std::unique_ptr<Native> native_;
    bool vsync_ = false;
};

// Tells the player something went wrong, in a message box where one can be shown, and always on
// standard error.
void reportError(const std::string& title, const std::string& message);

}  // namespace engine
