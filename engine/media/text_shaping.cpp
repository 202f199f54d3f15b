/*
 * Places code points along a baseline in fractional pixels, using the face that the font cache
 * returns for the requested size; line metrics are read from that same sized face.
 */
#include "engine/media/text_shaping.h"

#include FT_ADVANCES_H

namespace engine {

namespace {

// Unhinted, so advances scale smoothly with the size; no bitmaps, as embedded bitmap strikes
// carry their own, differing advances.
constexpr FT_Int32 kAdvanceFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// FreeType's fixed-point units: 96 in 26.6 is 1.5 pixels, and 98304 in 16.16 is the same.
constexpr float kFrom26Dot6 = 1.0f / 64.0f;
constexpr float kFrom16Dot16 = 1.0f / 65536.0f;

// FreeType's descender is normally negative below the baseline, so -320 becomes a descent of 5.
LineMetrics metricsOf(FT_Face face) {
    const FT_Size_Metrics& m = face->size->metrics;
    return {static_cast<float>(m.ascender) * kFrom26Dot6,
            -static_cast<float>(m.descender) * kFrom26Dot6,
            static_cast<float>(m.height) * kFrom26Dot6};
}

// Unfitted kerning keeps fractions of a pixel that grid fitting would round away.
float kerning(FT_Face face, FT_UInt left, FT_UInt right) {
    FT_Vector delta{};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_UNFITTED, &delta) != 0) return 0;
    return static_cast<float>(delta.x) * kFrom26Dot6;
}

}  // namespace

void shapeLine(FontCache& fonts, std::u32string_view text, const FontSpec& font, ShapedLine& line) {
    line.face = fonts.sized(font);
    line.metrics = metricsOf(line.face.face);
    line.glyphs.clear();
    FT_Face face = line.face.face;
    const bool kerns = FT_HAS_KERNING(face);
    float pen = 0;
    FT_UInt previous = 0;
    for (char32_t code : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        // previous is 0 at the start and after a missing glyph, so neither takes part in a pair.
        if (kerns && previous && glyph) pen += kerning(face, previous, glyph);
        line.glyphs.push_back({glyph, pen});
        FT_Fixed advance = 0;
        // If the advance cannot be read, the glyph keeps its entry and the pen stays put.
        if (FT_Get_Advance(face, glyph, kAdvanceFlags, &advance) == 0)
            pen += static_cast<float>(advance) * kFrom16Dot16;
        previous = glyph;
    }
    line.advance = pen;
}

LineMetrics lineMetrics(FontCache& fonts, const FontSpec& font) {
    return metricsOf(fonts.sized(font).face);
}

}  // namespace engine
