#include "engine/anim/animation_timer.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_host.h"

namespace engine {

bool AnimationTimer::step(double now) {
    if (paused_) return false;
    double elapsed = now - last_;
    if (elapsed <= 0.0) return false;
    if (std::exchange(resuming_, false)) elapsed = kIntervalMs / 1000.0;
    last_ = now;
    if (beforeEvent) beforeEvent();
    ++events_;
    // Callbacks may start, stop or destroy animations while we walk; the snapshot holds the
    // ones that ran when the event began, and withdraw() blanks those that go away.
    stepping_ = running_;
    for (std::size_t i = 0; i < stepping_.size(); ++i) {
        Animation* animation = stepping_[i];
        if (animation && animation->running_ && animation->startedAtEvent_ != events_)
            animation->advance(elapsed);
    }
    stepping_.clear();
    discardFinished();
    return true;
}

void AnimationTimer::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    resuming_ = !paused;
}

void AnimationTimer::enroll(Animation* animation) {
    if (std::find(running_.begin(), running_.end(), animation) == running_.end())
        running_.push_back(animation);
}

void AnimationTimer::withdraw(Animation* animation) {
    std::erase(running_, animation);
    std::replace(stepping_.begin(), stepping_.end(), animation, static_cast<Animation*>(nullptr));
}

void AnimationTimer::discardLater(Animation* animation) {
    if (std::find(finished_.begin(), finished_.end(), animation) == finished_.end())
        finished_.push_back(animation);
}

void AnimationTimer::discardFinished() {
    // Destroying an animation withdraws it from finished_, so take them one at a time.
    while (!finished_.empty()) {
        Animation* animation = finished_.back();
        finished_.pop_back();
        if (AnimationHost* host = animation->discardHost()) host->destroyAnimation(*animation);
    }
}

}  // namespace engine
