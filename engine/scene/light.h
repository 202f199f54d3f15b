#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace engine {

enum class LightType : std::uint8_t { Directional, Point, Spot };

// Directional lights shine along the node's +z axis, point lights from its origin, spot lights
// from its origin along +z within the cut-off angle.
class Light final : public Node {
  public:
    using Node::Node;

    LightType lightType() const { return type_; }
    void setLightType(LightType type) { type_ = type, changed(); }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t argb) { color_ = argb, changed(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on, changed(); }
    float spotCutOff() const { return spotCutOff_; }
    void setSpotCutOff(float degrees) { spotCutOff_ = degrees, changed(); }

  private:
    LightType type_ = LightType::Point;
    std::uint32_t color_ = 0xFFFFFFFFu;
    bool enabled_ = true;
    float spotCutOff_ = 180.0f;
};

}  // namespace engine
