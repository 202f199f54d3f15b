#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/property.h"

namespace engine {

class AnimationHost;

// Drives a colour property through keyed colours, interpolating each ARGB channel linearly.
class ColorKeyAnimation final : public Animation {
  public:
    struct Key {
        float at;  // 0 to 1, in order
        std::uint32_t color;
    };

    ColorKeyAnimation(AnimationTimer& timer, AnimationHost& host, const char* propertyName,
                      std::vector<Key> keys);

  protected:
    void apply(float fraction) override;

  private:
    ColorProperty property_;
    std::vector<Key> keys_;
};

std::uint32_t interpolateColor(std::uint32_t from, std::uint32_t to, float fraction);

}  // namespace engine
