#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

// 0xAARRGGBB as red, green, blue and alpha from 0 to 1.
inline Vec4 colorOf(std::uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
}

}  // namespace engine
