#pragma once

#include "engine/math/rect.h"

namespace engine::ui {

// Space kept free around a control by its parent's alignment rules, in pixels.
struct Margins {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool operator==(const Margins&) const = default;
};

}  // namespace engine::ui
