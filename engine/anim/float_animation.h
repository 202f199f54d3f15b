#pragma once

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/property.h"

namespace engine {

class AnimationHost;

// Drives one float property of its host linearly from a start to a stop value.
class FloatAnimation final : public Animation {
  public:
    // Throws std::invalid_argument when the host has no float property at `propertyName`.
    FloatAnimation(AnimationTimer& timer, AnimationHost& host, std::string propertyName);

    const std::string& propertyName() const { return propertyName_; }
    float startValue() const { return startValue_; }
    void setStartValue(float value) { startValue_ = value; }
    float stopValue() const { return stopValue_; }
    void setStopValue(float value) { stopValue_ = value; }
    float currentPropertyValue() const { return property_.get(); }

  protected:
    void apply(float fraction) override;

  private:
    std::string propertyName_;
    FloatProperty property_;
    float startValue_ = 0.0f;
    float stopValue_ = 0.0f;
};

// Starts a one-shot animation of `propertyName` on `host` from its current value to `target`.
// Running animations of the same property on the same host are stopped first (each jumps to
// its end); the new one is owned by the host and destroyed once it ends.
FloatAnimation& animateFloat(AnimationTimer& timer, AnimationHost& host,
                             const std::string& propertyName, float target, double duration);

// The running animation of `propertyName` on `host`, if any (animateFloat leaves one at most).
const FloatAnimation* runningFloat(AnimationHost& host, const std::string& propertyName);

// Starts a one-shot animation of `propertyName` on `host` from `start` to `target` as one that
// has run `elapsed` seconds already, as animateFloat would have it by then.
FloatAnimation& resumeFloat(AnimationTimer& timer, AnimationHost& host,
                            const std::string& propertyName, float start, float target,
                            double duration, double elapsed);

// Freezes, where they stand, the running animations of `propertyName` on `host`: a motion that
// takes over from a glide does not see it jump to its end.
void freezeFloat(AnimationHost& host, const std::string& propertyName);

}  // namespace engine
