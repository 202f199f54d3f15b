#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Animation;

// The one timer that steps every running animation. It never reads a clock: the loop (or a
// test) hands it the time of each event.
class AnimationTimer {
  public:
    // The toolkit the game was designed on animates at 60 frames a second and rounds its timer
    // period down to whole 10 ms: Trunc(1000 / 60 / 10) * 10.
    static constexpr int kIntervalMs = 1000 / 60 / 10 * 10;
    static_assert(kIntervalMs == 10, "the game's pace is 100 timer events a second");

    explicit AnimationTimer(double startTime = 0.0) : last_(startTime) {}
    AnimationTimer(const AnimationTimer&) = delete;
    AnimationTimer& operator=(const AnimationTimer&) = delete;

    // One timer event at time `now` (seconds). Nothing happens unless time has moved forward
    // and the timer is not paused; otherwise every animation running at the start of the event
    // advances once. Tells whether time moved: a frame of the game follows only then.
    bool step(double now);

    // Paused, time stands still for every animation. The first event after the pause measures
    // one interval, whatever time passed meanwhile.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // The time of the last event that moved time (or the start time): where a driver's time
    // for the game goes on from.
    double lastTime() const { return last_; }

    // Called at the start of every event that moves time, before any animation advances, by
    // whoever drives the timer: what must happen between two events (a replay gives its inputs
    // there) happens the same in every driver.
    std::function<void()> beforeEvent;

    bool anyRunning() const { return !running_.empty(); }
    // How many events have moved time so far: frames follow events one to one, so this numbers
    // the frames too.
    std::uint64_t events() const { return events_; }

  private:
    friend class Animation;
    void enroll(Animation* animation);
    void withdraw(Animation* animation);
    void discardLater(Animation* animation);
    void discardFinished();

    double last_;
    bool paused_ = false;
    bool resuming_ = false;
    std::uint64_t events_ = 0;
    std::vector<Animation*> running_;
    std::vector<Animation*> stepping_;  // the snapshot walked by the current event
    std::vector<Animation*> finished_;  // one-shot animations waiting to be destroyed
};

}  // namespace engine
