#pragma once

#include <SDL.h>

#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Form1";
    int width = 640;  // client area, in window units
    int height = 360;
    bool resizable = true;
    // SDL's offscreen video driver: the same GL context as on screen, with no display at all.
    // For tests and headless screenshots; it never paces anything.
    bool offscreen = false;
};

// One SDL window with an OpenGL 3.3 core context made current on it.
class Window {
  public:
    // Throws std::runtime_error with SDL's reason when the window or the context cannot be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    // The size in pixels of what is drawn, which differs from the window size on high-DPI
    // screens.
    void drawableSize(int& width, int& height) const;
    void windowSize(int& width, int& height) const;
    void setClientSize(int width, int height);
    void present();
    // False where the driver cannot turn vsync off or on, as under Xvfb: frames are then paced
    // by the loop alone.
    bool vsyncControllable() const { return vsyncControllable_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsyncControllable_ = false;
};

// Tells the player something went wrong, in a message box where one can be shown, and always on
// standard error.
void reportError(const std::string& title, const std::string& message);
// Tells the player something that does not stop the game, over `over` when given.
void reportWarning(const std::string& title, const std::string& message, SDL_Window* over);

}  // namespace engine
