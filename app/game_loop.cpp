#include "app/game_loop.h"

#include <algorithm>
#include <utility>

#include "app/input_dispatch.h"
#include "engine/view/timer_event.h"

namespace {

// Past this much lateness (a suspended process, a debugger) the deadlines start again from now
// instead of firing a burst of catch-up events, and the game goes on where it stood, as after a
// pause. Below it, missed events are caught up, each with
// its own frame: the first pictures on a software renderer compile their shaders for a few
// hundred milliseconds, and the game must not lose that time.
constexpr double kGiveUpLateness = 1.0;
// A tenth of a second of timer events at most before the input is read again, so that a window
// that cannot keep up can still be closed.
constexpr int kMostEventsAtOnce = 10;

}  // namespace

GameLoop::GameLoop(LoopParts parts) : p_(std::move(parts)) {
    origin_ = p_.clock.now();
    // The game's time goes on from the timer's own, one interval an event whatever the clock
    // did before the loop began (a level may have begun already: a replay at start).
    gameOrigin_ = p_.timer.lastTime();
    nextPicture_ = origin_;
}

void GameLoop::run() {
    while (turn(idle())) {
    }
}

bool GameLoop::going() const {
    return open_ && p_.hooks.keepRunning();
}

double GameLoop::idle() const {
    const double wakeAt = p_.view.needsPaint() ? std::min(deadline(), nextPicture_) : deadline();
    return std::max(wakeAt - p_.clock.now(), 0.0);
}

bool GameLoop::turn(double wait) {
    if (!going()) return false;
    takeInput(wait);
    stepDueEvents();
    // No picture while timer events are still due: it would only put the game further
    // behind, and the picture after the last of them shows more.
    const double after = p_.clock.now();
    if (going() && p_.view.needsPaint() && after >= nextPicture_ && after < deadline())
        nextPicture_ = showPicture(nextPicture_);
    return going();
}

void GameLoop::takeInput(double wait) {
    engine::InputEvent event;
    if (!p_.surface.nextEvent(event, wait)) return;
    do {
        open_ = dispatchInput(event, p_.surface, p_.view) && open_;
    } while (open_ && p_.surface.nextEvent(event, 0.0));
}

// The next event's time, counted from the origin rather than summed, so that the n-th event
// falls at exactly the time a manual clock shows after n steps of 10 ms.
double GameLoop::deadline() const {
    return origin_ + static_cast<double>(events_ * engine::AnimationTimer::kIntervalMs) / 1000.0;
}

// Every deadline passed gets its timer event and its frame, each at its own time; a loop
// that has fallen behind still looks at its input between batches.
void GameLoop::stepDueEvents() {
    int taken = 0;
    for (double now = p_.clock.now(); going() && taken < kMostEventsAtOnce;
         now = p_.clock.now(), ++taken) {
        if (now - deadline() > kGiveUpLateness) {
            origin_ = now;
            events_ = 0;  // the game only waited: its own time goes on by one interval
        }
        if (now < deadline()) return;
        const int pace = p_.pace ? std::max(p_.pace(), 1) : 1;
        for (int i = 0; i < pace && going(); ++i) runTimerEvent();
        ++events_;
    }
}

double GameLoop::gameTime() const {
    return gameOrigin_ +
           static_cast<double>(gameEvents_ * engine::AnimationTimer::kIntervalMs) / 1000.0;
}

void GameLoop::runTimerEvent() {
    engine::runTimerEvent(p_.timer, p_.view, gameTime(),
                          p_.hooks.frameRenderer ? *p_.hooks.frameRenderer : nothing_);
    ++gameEvents_;
    if (p_.hooks.onTimerEvent) p_.hooks.onTimerEvent();
}

// Returns the earliest time of the next picture: one refresh after this one was due, so the
// cadence holds from picture to picture, or one refresh after it started when it came late
// (after a slow picture, or when nothing changed for a while).
double GameLoop::showPicture(double due) {
    const double started = p_.clock.now();
    p_.view.paint(p_.renderer, p_.canvas);
    p_.surface.present();
    if (p_.hooks.onPresent) p_.hooks.onPresent();
    const double interval = p_.surface.presentInterval();
    return started - due >= interval ? started + interval : due + interval;
}

void runGameLoop(LoopParts parts) {
    GameLoop(std::move(parts)).run();
}
