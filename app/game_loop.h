#pragma once

#include <functional>

#include "app/surface.h"
#include "engine/anim/animation_timer.h"
#include "engine/anim/clock.h"
#include "engine/scene/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/view/overlaid_viewport.h"

// When the loop stops and what watches it run (measuring tools and tests; the game itself
// needs none of it).
struct LoopHooks {
    std::function<bool()> keepRunning = [] { return true; };
    std::function<void()> onTimerEvent = {};    // after each timer event and its frame
    std::function<void()> onPresent = {};       // after each presented picture
    engine::Renderer* frameRenderer = nullptr;  // sees each frame's traversal; none when null
};

// What the loop drives.
struct LoopParts {
    Surface& surface;
    engine::OverlaidViewport& view;
    engine::ui::Canvas* canvas;  // where the overlays are drawn; null draws the 3D scene alone
    engine::AnimationTimer& timer;
    engine::Renderer& renderer;  // draws the pictures
    const engine::Clock& clock;
    LoopHooks hooks = {};
    // How many timer events each interval takes: more to watch a replay faster. Unset: one.
    std::function<int()> pace = {};
};

// The game's pace is one timer event every AnimationTimer::kIntervalMs, on absolute deadlines.
// Each timer event is followed by one frame of the scene (the drawing order with its render
// callbacks, where contacts are tested), whatever a picture costs: the game plays the same on
// every machine, and the same as tubrix-sim. Pictures are drawn from what the latest frame left,
// at most once per display refresh and only when something visible changed.
//
// The desktop runs it to the end (run); a browser, which calls the page back once per display
// refresh and may never be kept waiting, takes one turn each time.
class GameLoop {
  public:
    explicit GameLoop(LoopParts parts);

    // Until the surface is closed or keepRunning() turns false.
    void run();
    // The input that came within `wait` seconds (0: only what is there), the timer events due
    // by now each with its frame, and a picture if one is due. False once the loop is over.
    bool turn(double wait);
    // The longest a turn may wait for input before something else is due.
    double idle() const;

  private:
    void takeInput(double wait);
    double deadline() const;
    double gameTime() const;
    void runTimerEvent();
    void stepDueEvents();
    double showPicture(double due);
    bool going() const;

    LoopParts p_;
    engine::NullRenderer nothing_;  // where a frame's draws go when nothing watches them
    bool open_ = true;
    double origin_ = 0.0;
    long long events_ = 1;  // the index of the next interval since the origin
    // The time the timer is told: one interval per event from the timer's own last time, so
    // that a stall or a faster pace never changes the game, only when it is played; counted,
    // not summed, so each event's time is the one tubrix-sim's clock gives it.
    double gameOrigin_ = 0.0;
    long long gameEvents_ = 1;
    double nextPicture_ = 0.0;
};

// Runs a GameLoop to its end.
void runGameLoop(LoopParts parts);
