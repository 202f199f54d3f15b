#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawings.h"

namespace make_assets {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Where the word's ink goes, edges included; the menu screen lays its buttons out around it.
constexpr int kInkLeft = 113;
constexpr int kInkRight = 528;
constexpr int kInkTop = 145;
constexpr int kInkBottom = 211;

// Half the width of the white line drawn along the letters' outlines.
constexpr double kStrokeRadius = 2.5;

template <auto Destroy>
struct Deleter {
    template <typename T>
    void operator()(T* p) const {
        Destroy(p);
    }
};

using FcConfigPtr = std::unique_ptr<FcConfig, Deleter<FcConfigDestroy>>;
using FcPatternPtr = std::unique_ptr<FcPattern, Deleter<FcPatternDestroy>>;
using FtLibraryPtr = std::unique_ptr<FT_LibraryRec_, Deleter<FT_Done_FreeType>>;
using FtFacePtr = std::unique_ptr<FT_FaceRec_, Deleter<FT_Done_Face>>;
using FtStrokerPtr = std::unique_ptr<FT_StrokerRec_, Deleter<FT_Stroker_Done>>;
using FtGlyphPtr = std::unique_ptr<FT_GlyphRec_, Deleter<FT_Done_Glyph>>;

struct FontFile {
    std::string path;
    int index = 0;
};

// Fontconfig always answers with its nearest font, even a regular or bitmap one; those would
// give a thin or unstrokable logo, so such a match counts as no font at all.
FontFile findBoldSans() {
    FcConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) throw std::runtime_error("cannot load the fontconfig configuration");

    for (const char* name : {"DejaVu Sans:bold", "Liberation Sans:bold", "sans-serif:bold"}) {
        FcPatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
        if (!pattern) continue;
        FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        FcPatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
        if (!match) continue;

        FcChar8* file = nullptr;
        int index = 0;
        int weight = 0;
        FcBool outline = FcFalse;
        if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) continue;
        if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch) continue;
        if (FcPatternGetBool(match.get(), FC_OUTLINE, 0, &outline) != FcResultMatch) continue;
        if (weight < FC_WEIGHT_BOLD || !outline) continue;
        return {reinterpret_cast<const char*>(file), index};
    }
    throw std::runtime_error(
        "no bold sans-serif outline font found for the title card "
        "(install fonts-dejavu-core or fonts-liberation)");
}

void check(FT_Error error, const std::string& what) {
    if (error != 0) {
        const char* reason = FT_Error_String(error);
        throw std::runtime_error(what + " (FreeType error " +
                                 (reason ? std::string(reason) : std::to_string(error)) + ")");
    }
}

// Glyphs in font units, each moved along by the advances before it, so the whole word can be
// fitted to its box with one transform.
std::vector<FtGlyphPtr> layOut(FT_Face face, std::string_view word) {
    std::vector<FtGlyphPtr> glyphs;
    FT_Pos pen = 0;
    FT_UInt previous = 0;
    for (char ch : word) {
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(ch));
        if (index == 0)
            throw std::runtime_error(std::string("the title font has no letter '") + ch + "'");
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kern{};
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_UNSCALED, &kern) == 0)
                pen += kern.x;
        }
        check(FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP),
              std::string("cannot load the letter '") + ch + "'");
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            throw std::runtime_error("the title font's letters are not outlines");
        FT_Glyph glyph = nullptr;
        check(FT_Get_Glyph(face->glyph, &glyph), "cannot copy a letter");
        FtGlyphPtr owned(glyph);
        FT_Outline_Translate(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, pen, 0);
        pen += face->glyph->metrics.horiAdvance;
        previous = index;
        glyphs.push_back(std::move(owned));
    }
    return glyphs;
}

FT_BBox inkBox(const std::vector<FtGlyphPtr>& glyphs) {
    FT_BBox total{};
    bool first = true;
    for (const FtGlyphPtr& glyph : glyphs) {
        FT_BBox box{};
        FT_Outline_Get_BBox(&reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline, &box);
        if (box.xMin >= box.xMax) continue;  // a space has no ink
        if (first) {
            total = box;
            first = false;
        } else {
            total.xMin = std::min(total.xMin, box.xMin);
            total.yMin = std::min(total.yMin, box.yMin);
            total.xMax = std::max(total.xMax, box.xMax);
            total.yMax = std::max(total.yMax, box.yMax);
        }
    }
    if (first) throw std::runtime_error("the title word has no visible letters");
    return total;
}

}  // namespace

engine::Picture drawTitleCard(std::string_view word) {
    const FontFile font = findBoldSans();

    FT_Library rawLibrary = nullptr;
    check(FT_Init_FreeType(&rawLibrary), "cannot start FreeType");
    FtLibraryPtr library(rawLibrary);
    FT_Face rawFace = nullptr;
    check(FT_New_Face(library.get(), font.path.c_str(), font.index, &rawFace),
          "cannot open the font \"" + font.path + "\"");
    FtFacePtr face(rawFace);
    if (!FT_IS_SCALABLE(face.get()))
        throw std::runtime_error("the font \"" + font.path + "\" has no outlines");

    std::vector<FtGlyphPtr> glyphs = layOut(face.get(), word);
    const FT_BBox box = inkBox(glyphs);

    // The stroke spreads the ink by its radius on every side, so the outlines themselves are
    // fitted into a box that much smaller. The two axes are scaled apart: the font's own
    // proportions give a taller, narrower word than the logo's wide band.
    const double left = kInkLeft + kStrokeRadius;
    const double right = kInkRight + 1 - kStrokeRadius;
    const double top = kInkTop + kStrokeRadius;
    const double bottom = kInkBottom + 1 - kStrokeRadius;
    const double scaleX = (right - left) / static_cast<double>(box.xMax - box.xMin);
    const double scaleY = (bottom - top) / static_cast<double>(box.yMax - box.yMin);
    // Font units to 26.6 pixels, as a 16.16 matrix; y stays upwards, measured from the
    // picture's bottom edge, which is how FreeType places the rendered bitmaps.
    FT_Matrix matrix{};
    matrix.xx = static_cast<FT_Fixed>(std::lround(scaleX * 64.0 * 65536.0));
    matrix.yy = static_cast<FT_Fixed>(std::lround(scaleY * 64.0 * 65536.0));
    const FT_Pos shiftX = std::lround(left * 64.0);
    const FT_Pos shiftY = std::lround((kHeight - bottom) * 64.0);

    FT_Stroker rawStroker = nullptr;
    check(FT_Stroker_New(library.get(), &rawStroker), "cannot make a FreeType stroker");
    FtStrokerPtr stroker(rawStroker);
    FT_Stroker_Set(stroker.get(), std::lround(kStrokeRadius * 64.0), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);

    // Neighbouring letters' bitmaps overlap; keeping the strongest coverage per pixel, then
    // blending once, stops their shared anti-aliased edges from adding up.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(kWidth) * kHeight, 0);
    for (FtGlyphPtr& owned : glyphs) {
        FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(owned.get())->outline;
        FT_Outline_Translate(&outline, -box.xMin, -box.yMin);
        FT_Outline_Transform(&outline, &matrix);
        FT_Outline_Translate(&outline, shiftX, shiftY);

        FT_Glyph glyph = owned.release();
        // Both calls free the glyph they are given, even when they fail.
        FT_Error error = FT_Glyph_Stroke(&glyph, stroker.get(), 1);
        if (error == 0) error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
        owned.reset(glyph);
        check(error, "cannot draw the title's letters");

        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = kHeight - bitmapGlyph->top + static_cast<int>(row);
            if (y < 0 || y >= kHeight) continue;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = bitmapGlyph->left + static_cast<int>(col);
                if (x < 0 || x >= kWidth) continue;
                const std::uint8_t a =
                    bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + col];
                std::uint8_t& c = coverage[static_cast<std::size_t>(y) * kWidth + x];
                c = std::max(c, a);
            }
        }
    }

    engine::Picture picture(kWidth, kHeight, kTunnelBlue);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const unsigned a = coverage[static_cast<std::size_t>(y) * kWidth + x];
            if (a == 0) continue;
            auto over = [a](std::uint32_t ground) {
                return (ground * (255 - a) + 255 * a + 127) / 255;
            };
            const std::uint32_t r = over((kTunnelBlue >> 16) & 0xFFu);
            const std::uint32_t g = over((kTunnelBlue >> 8) & 0xFFu);
            const std::uint32_t b = over(kTunnelBlue & 0xFFu);
            picture.setPixel(x, y, 0xFF000000u | r << 16 | g << 8 | b);
        }
    }
    return picture;
}

}  // namespace make_assets
