#pragma once

#include <string_view>

#include "engine/media/font.h"

namespace engine::ui {

// Text metrics for laying out labels: the layer wraps text itself and hands the canvas one
// line at a time, so the canvas and the measurer must agree on the font's metrics.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The advance width of a UTF-8 string on one line, in pixels.
    virtual float width(std::string_view text, const FontSpec& font) const = 0;
    // The distance from one baseline to the next, in pixels.
    virtual float lineHeight(const FontSpec& font) const = 0;
};

}  // namespace engine::ui
