#pragma once

#include <functional>
#include <utility>

#include "engine/anim/animation.h"

namespace engine {

// An animation that drives no property: `onTick` runs once a timer event for as long as it runs
// (not when it starts), for motion that is a fixed step per tick. It runs until stopped.
class TickAnimation final : public Animation {
  public:
    explicit TickAnimation(AnimationTimer& timer) : Animation(timer) {
        setLoop(true);
        onProcess = [this](Animation&) {
            if (!std::exchange(starting_, false) && onTick) onTick();
        };
    }

    // Starts it without a step: the first comes with the next timer event.
    void start() {
        starting_ = true;
        Animation::start();
    }

    std::function<void()> onTick;

  protected:
    void apply(float /*fraction*/) override {}

  private:
    bool starting_ = false;
};

}  // namespace engine
