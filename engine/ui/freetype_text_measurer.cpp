#include "engine/ui/freetype_text_measurer.h"

#include FT_ADVANCES_H

#include "engine/ui/utf8.h"

namespace engine::ui {

namespace {

// Unhinted, so widths scale smoothly with the size and match however the text is drawn.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

constexpr float kFrom26Dot6 = 1.0f / 64.0f;
constexpr float kFrom16Dot16 = 1.0f / 65536.0f;

// The size in pixels: at 72 dots per inch a point is a pixel.
constexpr unsigned kPixelsAsPoints = 72;

}  // namespace

FreetypeTextMeasurer::FreetypeTextMeasurer() = default;
FreetypeTextMeasurer::~FreetypeTextMeasurer() = default;

FontFace& FreetypeTextMeasurer::sizedFace(const FontSpec& font) const {
    FaceKey key{font.family, font.weight, font.slant};
    auto it = faces_.find(key);
    if (it == faces_.end())
        it = faces_.emplace(std::move(key), FontFace(finder_.locate(font))).first;
    it->second.setCharSize(font.size, kPixelsAsPoints);
    return it->second;
}

float FreetypeTextMeasurer::width(std::string_view text, const FontSpec& font) const {
    FT_Face face = sizedFace(font).handle();
    const bool kerning = FT_HAS_KERNING(face);
    float pen = 0;
    FT_UInt previous = 0;
    for (char32_t cp : decodeUtf8(text)) {
        const FT_UInt glyph = FT_Get_Char_Index(face, cp);
        if (kerning && previous && glyph) {
            FT_Vector delta{};
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNFITTED, &delta) == 0)
                pen += static_cast<float>(delta.x) * kFrom26Dot6;
        }
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face, glyph, kLoadFlags, &advance) == 0)
            pen += static_cast<float>(advance) * kFrom16Dot16;
        previous = glyph;
    }
    return pen;
}

float FreetypeTextMeasurer::lineHeight(const FontSpec& font) const {
    FT_Face face = sizedFace(font).handle();
    return static_cast<float>(face->size->metrics.height) * kFrom26Dot6;
}

}  // namespace engine::ui
