#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/property.h"

namespace engine {

// An object that owns animations and names the properties they may drive. Its animations are
// destroyed with it, which also takes them off the timer.
class AnimationHost {
  public:
    AnimationHost() = default;
    virtual ~AnimationHost() = default;
    AnimationHost(const AnimationHost&) = delete;
    AnimationHost& operator=(const AnimationHost&) = delete;

    template <class A, class... Args>
    A& addAnimation(Args&&... args) {
        auto animation = std::make_unique<A>(std::forward<Args>(args)...);
        A& ref = *animation;
        animations_.push_back(std::move(animation));
        return ref;
    }
    void destroyAnimation(Animation& animation);
    const std::vector<std::unique_ptr<Animation>>& animations() const { return animations_; }

    // The property at a dotted path such as "Position.X"; empty when there is none.
    virtual FloatProperty floatProperty(std::string_view path);
    virtual ColorProperty colorProperty(std::string_view path);

  private:
    std::vector<std::unique_ptr<Animation>> animations_;
};

}  // namespace engine
