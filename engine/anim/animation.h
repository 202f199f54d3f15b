#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class AnimationTimer;
class AnimationHost;

// An animation runs on the shared timer and follows the game's four rules:
//  1. each timer event advances a running animation by the elapsed time and calls OnProcess
//     once; a single run that reaches its duration then stops and calls OnFinish, a looping
//     one starts its time again from 0;
//  2. start() runs it from time 0 with one OnProcess at once, also when it already runs (the
//     interrupted run gets no OnFinish);
//  3. stop() jumps to the end, calls OnProcess once more, then OnFinish;
//  4. stopAtCurrent() freezes it and calls OnFinish without another OnProcess.
// stop() and stopAtCurrent() do nothing on an animation that does not run.
class Animation {
  public:
    explicit Animation(AnimationTimer& timer);
    virtual ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    void start();
    // Starts it as a run that has gone `elapsed` seconds already (one OnProcess at that time):
    // a run taken up again where another game left it.
    void startAt(double elapsed);
    void stop();
    void stopAtCurrent();
    bool running() const { return running_; }
    // The time this run has gone so far, in seconds.
    double elapsed() const { return time_; }

    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    bool autoReverse() const { return autoReverse_; }
    void setAutoReverse(bool on) { autoReverse_ = on; }

    std::function<void(Animation&)> onProcess;
    std::function<void(Animation&)> onFinish;

    // Set by the host when it owns the animation: a one-shot animation is destroyed by its
    // host once it has ended, by running out or by being stopped.
    void discardWhenFinished(AnimationHost& host) { discardHost_ = &host; }
    AnimationHost* discardHost() const { return discardHost_; }

  protected:
    // Applies the animated value at `fraction` (0 at the start value, 1 at the stop value).
    virtual void apply(float fraction) = 0;

  private:
    friend class AnimationTimer;
    void advance(double elapsed);
    void process();
    void endRun();

    AnimationTimer& timer_;
    AnimationHost* discardHost_ = nullptr;
    double duration_ = 0.2;
    double time_ = 0.0;
    bool loop_ = false;
    bool autoReverse_ = false;
    bool inverse_ = false;
    bool running_ = false;
    std::uint64_t startedAtEvent_ = 0;
};

}  // namespace engine
