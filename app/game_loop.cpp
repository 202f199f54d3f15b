#include "app/game_loop.h"

#include <algorithm>

#include "app/input_dispatch.h"

namespace {

// Past this much lateness (a suspended process, a debugger) the deadlines start again from now
// instead of firing a burst of catch-up events. Below it, missed events are caught up, each with
// its own frame: the first pictures on a software renderer compile their shaders for a few
// hundred milliseconds, and the game must not lose that time.
constexpr double kGiveUpLateness = 1.0;

class Loop {
  public:
    explicit Loop(LoopParts& parts) : p_(parts) {}

    void run() {
        origin_ = p_.clock.now();
        double nextPicture = origin_;
        while (open_ && p_.keepRunning()) {
            const double now = p_.clock.now();
            const bool pictureWanted = p_.view.needsPaint();
            const double wakeAt = pictureWanted ? std::min(deadline(), nextPicture) : deadline();
            takeInput(std::max(wakeAt - now, 0.0));
            stepDueEvents();
            if (open_ && p_.keepRunning() && p_.view.needsPaint() && p_.clock.now() >= nextPicture)
                nextPicture = showPicture(nextPicture);
        }
    }

  private:
    void takeInput(double wait) {
        engine::InputEvent event;
        if (!p_.surface.nextEvent(event, wait)) return;
        do {
            open_ = dispatchInput(event, p_.surface, p_.view) && open_;
        } while (open_ && p_.surface.nextEvent(event, 0.0));
    }

    // The next event's time, counted from the origin rather than summed, so that the n-th event
    // falls at exactly the time a manual clock shows after n steps of 10 ms.
    double deadline() const {
        return origin_ +
               static_cast<double>(events_ * engine::AnimationTimer::kIntervalMs) / 1000.0;
    }

    // Every deadline passed gets its timer event and its frame, each at its own time.
    void stepDueEvents() {
        for (double now = p_.clock.now(); open_ && p_.keepRunning(); now = p_.clock.now()) {
            if (now - deadline() > kGiveUpLateness) {
                origin_ = now;
                events_ = 0;
            }
            if (now < deadline()) return;
            p_.timer.step(deadline());
            if (p_.frameRenderer)
                p_.view.runFrame(*p_.frameRenderer);
            else
                p_.view.runFrame();
            ++events_;
            if (p_.onTimerEvent) p_.onTimerEvent();
        }
    }

    // Returns the earliest time of the next picture. The cadence is kept from one picture to the
    // next, but a late picture does not earn a burst of quick ones after it.
    double showPicture(double due) {
        const double started = p_.clock.now();
        p_.view.paint(p_.renderer, p_.canvas);
        p_.surface.present();
        if (p_.onPresent) p_.onPresent();
        return std::max(due + p_.surface.presentInterval(), started);
    }

    LoopParts& p_;
    bool open_ = true;
    double origin_ = 0.0;
    long long events_ = 1;  // the index of the next timer event since the origin
};

}  // namespace

void runGameLoop(LoopParts parts) {
    Loop(parts).run();
}

void fitViewToSurface(const Surface& surface, engine::OverlaidViewport& view) {
    int w = 0, h = 0;
    surface.drawableSize(w, h);
    view.setSize(w, h);
}
