/*
 * Turns one glyph outline into a tightly packed coverage map by loading, shifting and rendering it
 * in the face's own glyph slot, then copying the rows out because the next load overwrites that
 * slot.
 */
#include "engine/media/glyph_bitmap.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstring>

namespace engine {

GlyphBitmap rasteriseGlyph(FT_Face face, FT_UInt index, float shift) {
    GlyphBitmap out;
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return out;
    // Outline positions are in 1/64 pixel, so a shift of 0.25 moves it 16 units. Rendering
    // replaces the outline with pixels, so this has to come first.
    FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround(shift * 64.0f)), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;

    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    if (out.empty()) return out;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // A negative pitch means the buffer starts with the bottom row.
    const std::ptrdiff_t pitch = bitmap.pitch;
    // With pitch -8 and 3 rows, the top row starts at buffer + 16 and each step of y goes back 8
    // bytes.
    const std::uint8_t* top = pitch >= 0 ? bitmap.buffer : bitmap.buffer - (out.height - 1) * pitch;
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.coverage[static_cast<std::size_t>(y * out.width)], top + y * pitch,
                    static_cast<std::size_t>(out.width));
    return out;
}

}  // namespace engine
