#pragma once

#include <cstdint>
#include <string>

#include "engine/media/font.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

enum class TextAlign : std::uint8_t { Left, Centre, Right };

// How a piece of text looks: a font with every setting filled in, a colour and the horizontal
// alignment of each line.
struct TextStyle {
    FontSpec font;
    std::uint32_t color = 0xFF000000;
    TextAlign align = TextAlign::Left;
    bool operator==(const TextStyle&) const = default;
};

// One line of text ready to draw. `band` is the line's box in absolute pixels: as wide as the
// control that shows it and one line height high. The canvas places the line inside the band
// by the style's alignment and puts the font's ascent below the band's top as the baseline.
struct TextRun {
    std::string text;  // UTF-8, no line breaks
    RectF band;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

}  // namespace engine::ui
