#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

#include "engine/media/font.h"

namespace engine {

// A glyph's coverage, one byte a pixel (0 empty, 255 covered), rows from the top. `left` and
// `top` place it: its top-left pixel lies `left` pixels right of the pen and `top` pixels above
// the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;

    bool empty() const { return width == 0 || height == 0; }
};

// Rasterises glyph `index` of `face` (already sized) with grey antialiasing, the pen `shift`
// pixels (0 to 1) right of a pixel boundary, so text placed at fractional positions keeps the
// spacing it was measured with. Outlines are fitted to the pixel grid vertically only: baselines
// and x-heights come out sharp while the widths stay those of the unhinted layout. A glyph that
// cannot be loaded comes back empty.
GlyphBitmap rasteriseGlyph(FT_Face face, FT_UInt index, float shift);

}  // namespace engine
