#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/animation_timer.h"

namespace engine {

namespace {
// Elapsed times are sums of measured intervals; without a tolerance twenty steps of 10 ms can
// fall a hair short of 0.2 s and a run would take one step more than its duration.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Animation::Animation(AnimationTimer& timer) : timer_(timer) {}

Animation::~Animation() {
    timer_.withdraw(this);
    std::erase(timer_.finished_, this);
}

void Animation::start() {
    startAt(0.0);
}

void Animation::startAt(double elapsed) {
    time_ = elapsed;
    inverse_ = false;
    running_ = true;
    startedAtEvent_ = timer_.events_;
    timer_.enroll(this);
    process();
}

void Animation::stop() {
    if (!running_) return;
    time_ = duration_;
    process();
    endRun();
}

void Animation::stopAtCurrent() {
    if (!running_) return;
    endRun();
}

void Animation::advance(double elapsed) {
    time_ += elapsed;
    const bool atEnd = time_ >= duration_ - kTimeTolerance;
    if (atEnd) time_ = duration_;
    process();
    if (!running_ || !atEnd) return;  // OnProcess may have stopped it already
    if (autoReverse_ && (loop_ || !inverse_)) {
        inverse_ = !inverse_;  // the way back starts where the way out ended
        time_ = 0.0;
        return;
    }
    if (loop_) {
        time_ = 0.0;
        return;
    }
    endRun();
}

void Animation::process() {
    const float fraction =
        duration_ > 0.0 ? static_cast<float>(std::clamp(time_ / duration_, 0.0, 1.0)) : 1.0f;
    apply(inverse_ ? 1.0f - fraction : fraction);
    if (onProcess) onProcess(*this);
}

void Animation::endRun() {
    running_ = false;
    timer_.withdraw(this);
    if (onFinish) onFinish(*this);
    if (discardHost_) timer_.discardLater(this);
}

}  // namespace engine
