#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// A named value of an object that an animation can drive ("Position.X", "Color"...).
struct FloatProperty {
    std::function<float()> get;
    std::function<void(float)> set;
    explicit operator bool() const { return get && set; }
};

struct ColorProperty {
    std::function<std::uint32_t()> get;
    std::function<void(std::uint32_t)> set;
    explicit operator bool() const { return get && set; }
};

}  // namespace engine
