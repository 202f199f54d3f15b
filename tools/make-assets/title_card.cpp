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

// Where a word is drawn: the picture's size, the box its ink fills (edges included) and half
// the width of the white line drawn along the letters' outlines.
struct WordLayout {
    int width, height;
    int inkLeft, inkRight, inkTop, inkBottom;
    double strokeRadius;
};

// The title card: the menu screen lays its buttons out around the word.
constexpr WordLayout kTitleCard{640, 360, 113, 528, 145, 211, 2.5};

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

// How much of each pixel the word's outlined letters cover, rows from the top.
std::vector<std::uint8_t> wordCoverage(std::string_view word, const WordLayout& l) {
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
    const double left = l.inkLeft + l.strokeRadius;
    const double right = l.inkRight + 1 - l.strokeRadius;
    const double top = l.inkTop + l.strokeRadius;
    const double bottom = l.inkBottom + 1 - l.strokeRadius;
    const double scaleX = (right - left) / static_cast<double>(box.xMax - box.xMin);
    const double scaleY = (bottom - top) / static_cast<double>(box.yMax - box.yMin);
    // Font units to 26.6 pixels, as a 16.16 matrix; y stays upwards, measured from the
    // picture's bottom edge, which is how FreeType places the rendered bitmaps.
    FT_Matrix matrix{};
    matrix.xx = static_cast<FT_Fixed>(std::lround(scaleX * 64.0 * 65536.0));
    matrix.yy = static_cast<FT_Fixed>(std::lround(scaleY * 64.0 * 65536.0));
    const FT_Pos shiftX = std::lround(left * 64.0);
    const FT_Pos shiftY = std::lround((l.height - bottom) * 64.0);

    FT_Stroker rawStroker = nullptr;
    check(FT_Stroker_New(library.get(), &rawStroker), "cannot make a FreeType stroker");
    FtStrokerPtr stroker(rawStroker);
    FT_Stroker_Set(stroker.get(), std::lround(l.strokeRadius * 64.0), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);

    // Neighbouring letters' bitmaps overlap; keeping the strongest coverage per pixel, then
    // blending once, stops their shared anti-aliased edges from adding up.
    std::vector<std::uint8_t> coverage(
        static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height), 0);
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
            const int y = l.height - bitmapGlyph->top + static_cast<int>(row);
            if (y < 0 || y >= l.height) continue;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = bitmapGlyph->left + static_cast<int>(col);
                if (x < 0 || x >= l.width) continue;
                const std::uint8_t a =
                    bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + col];
                std::uint8_t& c = coverage[static_cast<std::size_t>(y) * l.width + x];
                c = std::max(c, a);
            }
        }
    }

    return coverage;
}

// White over `ground`, by a coverage of `a` in 255ths.
std::uint32_t whiteOver(std::uint32_t ground, unsigned a) {
    auto over = [a](std::uint32_t channel) { return (channel * (255 - a) + 255 * a + 127) / 255; };
    return (ground & 0xFF000000u) | over((ground >> 16) & 0xFFu) << 16 |
           over((ground >> 8) & 0xFFu) << 8 | over(ground & 0xFFu);
}

void paintWord(engine::Picture& picture, std::string_view word, const WordLayout& l) {
    const std::vector<std::uint8_t> coverage = wordCoverage(word, l);
    for (int y = 0; y < l.height; ++y) {
        for (int x = 0; x < l.width; ++x) {
            const unsigned a = coverage[static_cast<std::size_t>(y) * l.width + x];
            if (a != 0) picture.setPixel(x, y, whiteOver(picture.pixel(x, y), a));
        }
    }
}

}  // namespace

engine::Picture drawTitleCard(std::string_view word) {
    engine::Picture picture(kTitleCard.width, kTitleCard.height, kTunnelBlue);
    paintWord(picture, word, kTitleCard);
    return picture;
}

// The word across a rounded square of the tunnel's blue, framed by the tunnel's lines as they
// run towards its far end. The outline is thickened at small sizes so the letters still read.
engine::Picture drawIcon(std::string_view word, int size) {
    const double unit = size / 256.0;
    engine::Picture picture(size, size, 0x00000000u);
    const double radius = 40 * unit;
    const double inner = 10 * unit;  // the frame's margin
    auto insideRounded = [&](double x, double y, double margin, double r) {
        const double lo = margin + r, hi = size - margin - r;
        const double dx = std::max({lo - x, 0.0, x - hi});
        const double dy = std::max({lo - y, 0.0, y - hi});
        return dx * dx + dy * dy <= r * r;
    };
    // Each pixel is the mean of 4 x 4 samples, so the rounded edges and the line are smooth.
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0, onLine = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double cx = x + (sx + 0.5) / kSamples, cy = y + (sy + 0.5) / kSamples;
                    if (!insideRounded(cx, cy, 0, radius)) continue;
                    ++inside;
                    onLine += !insideRounded(cx, cy, inner + 4 * unit, radius - inner) &&
                              insideRounded(cx, cy, inner, radius - inner);
                }
            }
            if (inside == 0) continue;
            auto mix = [&](int shift) {
                const auto line = static_cast<int>((kTunnelLineBlue >> shift) & 0xFFu);
                const auto blue = static_cast<int>((kTunnelBlue >> shift) & 0xFFu);
                return static_cast<std::uint32_t>((line * onLine + blue * (inside - onLine)) /
                                                  inside);
            };
            const auto alpha = static_cast<std::uint32_t>(255 * inside / (kSamples * kSamples));
            picture.setPixel(x, y, alpha << 24 | mix(16) << 16 | mix(8) << 8 | mix(0));
        }
    }
    const int margin = static_cast<int>(std::lround(28 * unit));
    const int half = static_cast<int>(std::lround(24 * unit));
    const WordLayout layout{size,
                            size,
                            margin,
                            size - 1 - margin,
                            size / 2 - half,
                            size / 2 + half,
                            std::max(1.0, 3.0 * unit)};
    paintWord(picture, word, layout);
    return picture;
}

}  // namespace make_assets
