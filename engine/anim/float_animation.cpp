/*
 * Moves a host's float property in a straight line between two values. The starting helpers first
 * stop running FloatAnimations with the same property name, then add a new one to the host,
 * configure it and start it. Ended runs are queued on the timer and destroyed at the end of a
 * timer event, so a returned reference must not be kept beyond that.
 */
#include "engine/anim/float_animation.h"

#include <stdexcept>
#include <vector>

#include "engine/anim/animation_host.h"

namespace engine {

// The lookup uses the member, which is declared before property_ and so already filled; the
// parameter has been moved from.
FloatAnimation::FloatAnimation(AnimationTimer& timer, AnimationHost& host, std::string propertyName)
    : Animation(timer),
      propertyName_(std::move(propertyName)),
      property_(host.floatProperty(propertyName_)) {
    if (!property_) throw std::invalid_argument("no float property \"" + propertyName_ + "\"");
}

void FloatAnimation::apply(float fraction) {
    property_.set(startValue_ + (stopValue_ - startValue_) * fraction);
}

namespace {

// Taken before any is stopped: stopping one may destroy it and reorder the host's list.
std::vector<FloatAnimation*> runningOf(AnimationHost& host, const std::string& propertyName) {
    std::vector<FloatAnimation*> same;
    for (const auto& animation : host.animations())
        if (auto* f = dynamic_cast<FloatAnimation*>(animation.get()))
            if (f->running() && f->propertyName() == propertyName) same.push_back(f);
    return same;
}

}  // namespace

FloatAnimation& animateFloat(AnimationTimer& timer, AnimationHost& host,
                             const std::string& propertyName, float target, double duration) {
    for (FloatAnimation* f : runningOf(host, propertyName)) f->stop();

    auto& animation = host.addAnimation<FloatAnimation>(timer, host, propertyName);
    // Read after the stops above: a glide from 0 to 10 interrupted at 4 has jumped to 10, so the
    // new one starts at 10.
    animation.setStartValue(animation.currentPropertyValue());
    animation.setStopValue(target);
    animation.setDuration(duration);
    animation.discardWhenFinished(host);
    // Applies the start value at once, before the caller can set callbacks on the returned
    // animation.
    animation.start();
    return animation;
}

const FloatAnimation* runningFloat(AnimationHost& host, const std::string& propertyName) {
    const auto running = runningOf(host, propertyName);
    return running.empty() ? nullptr : running.front();
}

FloatAnimation& resumeFloat(AnimationTimer& timer, AnimationHost& host,
                            const std::string& propertyName, float start, float target,
                            double duration, double elapsed) {
    for (FloatAnimation* f : runningOf(host, propertyName)) f->stop();
    auto& animation = host.addAnimation<FloatAnimation>(timer, host, propertyName);
    animation.setStartValue(start);
    animation.setStopValue(target);
    animation.setDuration(duration);
    animation.discardWhenFinished(host);
    // From 0 to 10 over 2 s with 0.5 s elapsed, this sets 2.5 at once, replacing the end value any
    // stopped run left.
    animation.startAt(elapsed);
    return animation;
}

void freezeFloat(AnimationHost& host, const std::string& propertyName) {
    for (FloatAnimation* f : runningOf(host, propertyName)) f->stopAtCurrent();
}

}  // namespace engine
