// anchor-empty: an SDL2 window with an OpenGL 3.3 core context that only clears and swaps. Its
// figures are the floor any such program pays on a machine (window system, driver, swap), to
// put the game's own figures over.
#include <GL/gl.h>
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "bench/anchors/modes.h"
#include "harness/measures.h"

namespace {

constexpr const char* kName = "anchor-empty";

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

class EmptyWindow final : public anchor::Program {
  public:
    explicit EmptyWindow(int samples) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("the video system could not be started");
        // The same context and default framebuffer as the game asks for, so that only the
        // drawing differs.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window_ =
            SDL_CreateWindow(kName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 360,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        if (!window_) {
            SDL_Quit();
            fail("the window could not be opened");
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            SDL_DestroyWindow(window_);
            SDL_Quit();
            fail("no OpenGL 3.3 context could be made");
        }
        SDL_GL_MakeCurrent(window_, context_);
        // Frames back to back: a swap must never wait for a refresh.
        if (SDL_GL_SetSwapInterval(0) != 0)
            std::fprintf(stderr, "%s: swap interval 0 refused: %s\n", kName, SDL_GetError());
        fitViewport();
        glGetIntegerv(GL_SAMPLES, &samples_);
        // Without a display SDL falls back to drivers that present nothing: say which it took.
        std::fprintf(stderr, "%s: SDL video driver %s, OpenGL %s on %s\n", kName,
                     SDL_GetCurrentVideoDriver(), glGetString(GL_VERSION),
                     glGetString(GL_RENDERER));
    }

    ~EmptyWindow() override {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void paint() override {
        glClearColor(0.10f, 0.40f, 0.75f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window_);
    }

    bool waitForEvents(double seconds) override {
        SDL_Event event;
        // Rounded up, as the game waits: waking a little late keeps one tick per deadline,
        // waking early would spin.
        const bool got =
            seconds > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000)))
                        : SDL_PollEvent(&event);
        if (!got) return true;
        do {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                fitViewport();
        } while (SDL_PollEvent(&event));
        return true;
    }

    std::string extraKeys() const override { return " gl_samples=" + std::to_string(samples_); }

    bool saveScreenshot(const std::string&) override {
        return false;  // one flat colour: nothing worth a picture
    }

  private:
    void fitViewport() {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        glViewport(0, 0, width, height);
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLint samples_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t mainStartUs = bench::bootTimeUs();
    auto options = anchor::parseArguments(argc, argv);
    if (!options) return anchor::usage(kName);
    options->mainStartUs = mainStartUs;
    return anchor::run(kName, *options, [](const anchor::Options& o) {
        return std::make_unique<EmptyWindow>(o.samples);
    });
}
