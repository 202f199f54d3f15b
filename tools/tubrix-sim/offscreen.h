#pragma once

#include "engine/gfx/gl_renderer.h"
#include "engine/platform/window.h"
#include "tools/tubrix-sim/simulator.h"

// OpenGL without a display, for screenshots: the game's own window code on SDL's offscreen
// driver, with the game's renderer.
struct Simulateur::Offscreen {
    engine::Window window;
    engine::GlRenderer renderer;
    Offscreen(int w, int h) : window(options(w, h)), renderer(4) {}
    static engine::WindowOptions options(int w, int h) {
        engine::WindowOptions o;
        o.width = w;
        o.height = h;
        o.offscreen = true;
        return o;
    }
};
