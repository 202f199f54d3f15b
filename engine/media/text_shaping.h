#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string_view>
#include <vector>

#include "engine/media/font_cache.h"

namespace engine {

// A face's vertical measures at one size, in pixels: ascent above the baseline, descent below
// it (positive), and the distance from one baseline to the next.
struct LineMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

// One glyph of a line: the face's glyph index and the pen's distance from the line's start.
struct PlacedGlyph {
    FT_UInt index = 0;
    float x = 0;
};

// One line of text laid out in one face at one size.
struct ShapedLine {
    SizedFace face;  // what the glyphs are indices into, sized as they were placed
    std::vector<PlacedGlyph> glyphs;
    float advance = 0;  // the whole line's width, where the next glyph would go
    LineMetrics metrics;
};

// Lays one line of code points out left to right at font.size pixels: one glyph per code point
// (0, the face's "missing" glyph, where it has none), unhinted advances plus the face's kerning,
// so positions scale smoothly with the size. Measuring and drawing both come here, which is
// what keeps a label's measured width and its drawn ink in agreement. `line` is overwritten;
// its storage is reused. Throws FontError when no font at all can be found for `font`.
void shapeLine(FontCache& fonts, std::u32string_view text, const FontSpec& font, ShapedLine& line);

LineMetrics lineMetrics(FontCache& fonts, const FontSpec& font);

}  // namespace engine
