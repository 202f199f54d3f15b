#pragma once

#include "app/surface.h"
#include "engine/platform/window.h"

// The game's window as the loop's surface. With vsync the swap itself waits for the display;
// without it (Xvfb, drivers that refuse) the loop spaces the presents by one refresh.
class WindowSurface final : public Surface {
  public:
    explicit WindowSurface(engine::Window& window) : window_(window) {}
    bool nextEvent(engine::InputEvent& event, double seconds) override {
        return window_.nextEvent(event, seconds);
    }
    void present() override { window_.present(); }
    double presentInterval() const override {
        return window_.vsync() ? 0.0 : window_.refreshInterval();
    }
    void drawableSize(int& width, int& height) const override {
        window_.drawableSize(width, height);
    }
    float scale() const override { return window_.scale(); }
    void toggleFullscreen() override { window_.setFullscreen(!window_.fullscreen()); }

  private:
    engine::Window& window_;
};
