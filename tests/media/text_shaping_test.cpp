#include "engine/media/text_shaping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/media/glyph_bitmap.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

TEST(FontCache, KeepsOneFacePerStyleWhateverTheSize) {
    FontCache fonts;
    const std::uint32_t regular = fonts.sized({"DejaVu Sans", 12}).id;
    EXPECT_EQ(fonts.sized({"DejaVu Sans", 30}).id, regular);
    EXPECT_NE(fonts.sized({"DejaVu Sans", 12, FontWeight::Bold}).id, regular);
    EXPECT_NE(fonts.sized({"DejaVu Sans", 12, FontWeight::Regular, FontSlant::Italic}).id, regular);
    EXPECT_EQ(fonts.sized({"DejaVu Sans", 30}).size64, 30 * 64);
    EXPECT_EQ(fonts.sized({"DejaVu Sans", 30}).face->size->metrics.y_ppem, 30)
        << "the face handed out is sized as asked, even after another size was used";
}

// Unhinted advances: a line at twice the size is twice as long, glyph for glyph, give or take
// FreeType's rounding of each advance to a 64th of a pixel.
TEST(LineShaping, PositionsScaleWithTheSize) {
    FontCache fonts;
    ShapedLine small, large;
    shapeLine(fonts, U"Réessayer 10", {"DejaVu Sans", 12}, small);
    shapeLine(fonts, U"Réessayer 10", {"DejaVu Sans", 24}, large);
    ASSERT_EQ(small.glyphs.size(), 12u);
    ASSERT_EQ(large.glyphs.size(), small.glyphs.size());
    for (std::size_t i = 0; i < small.glyphs.size(); ++i) {
        EXPECT_EQ(large.glyphs[i].index, small.glyphs[i].index);
        const float rounding = static_cast<float>(i + 1) * 3 / 64;
        EXPECT_NEAR(large.glyphs[i].x, 2 * small.glyphs[i].x, rounding) << "glyph " << i;
    }
    EXPECT_NEAR(large.advance, 2 * small.advance, 13 * 3 / 64.0f);
    EXPECT_GT(small.advance, small.glyphs.back().x);
    EXPECT_EQ(small.glyphs.front().x, 0);
}

TEST(LineShaping, ACodePointTheFontLacksStillTakesRoom) {
    FontCache fonts;
    ShapedLine line;
    shapeLine(fonts, U"a\uE000b", {"DejaVu Sans", 20}, line);
    ASSERT_EQ(line.glyphs.size(), 3u);
    EXPECT_EQ(line.glyphs[1].index, 0u) << "the face's missing glyph";
    EXPECT_GT(line.glyphs[2].x, line.glyphs[1].x);
}

TEST(LineShaping, MetricsDescribeTheFacesLine) {
    FontCache fonts;
    const LineMetrics m = lineMetrics(fonts, {"DejaVu Sans", 20});
    EXPECT_GT(m.ascent, 0.6f * 20);
    EXPECT_GT(m.descent, 0.1f * 20);
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1);
    EXPECT_LT(m.lineHeight, 1.5f * 20);
}

// Ink weighted by coverage, as a column position from the pen.
double inkCentreX(const GlyphBitmap& glyph) {
    double sum = 0, weight = 0;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            const double c = glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)];
            sum += c * (glyph.left + x + 0.5);
            weight += c;
        }
    return sum / weight;
}

int rowInk(const GlyphBitmap& glyph, int y) {
    int ink = 0;
    for (int x = 0; x < glyph.width; ++x)
        ink += glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)];
    return ink;
}

TEST(GlyphRasterising, ShiftingThePenMovesTheInkByAsMuch) {
    FontCache fonts;
    const SizedFace face = fonts.sized({"DejaVu Sans", 24});
    const FT_UInt l = FT_Get_Char_Index(face.face, 'l');
    const GlyphBitmap at0 = rasteriseGlyph(face.face, l, 0.0f);
    for (float shift : {0.25f, 0.5f, 0.75f})
        EXPECT_NEAR(inkCentreX(rasteriseGlyph(face.face, l, shift)) - inkCentreX(at0), shift, 0.1)
            << "shift " << shift;
}

TEST(GlyphRasterising, RowsComeTopFirstAndSitOnTheBaseline) {
    FontCache fonts;
    const SizedFace face = fonts.sized({"DejaVu Sans", 24});
    const GlyphBitmap el = rasteriseGlyph(face.face, FT_Get_Char_Index(face.face, 'L'), 0.0f);
    ASSERT_FALSE(el.empty());
    EXPECT_GT(rowInk(el, el.height - 1), 3 * rowInk(el, 0)) << "the foot of the L is at the bottom";
    EXPECT_NEAR(el.top, 0.73 * 24, 1.5) << "the capital's height above the baseline";
    EXPECT_NEAR(el.top - el.height, 0, 1) << "the foot on the baseline";
    EXPECT_TRUE(rasteriseGlyph(face.face, FT_Get_Char_Index(face.face, ' '), 0.0f).empty());
}

// fontconfig with a configuration that lists no font directories, as on a machine without
// fonts; the variable is restored for whatever runs next in this process.
class WithoutFonts : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* old = std::getenv("FONTCONFIG_FILE")) saved_ = old;
        conf_ = std::filesystem::temp_directory_path() /
                ("tubrix-no-fonts-" + std::to_string(::getpid()) + ".conf");
        std::ofstream(conf_) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
        ::setenv("FONTCONFIG_FILE", conf_.c_str(), 1);
    }
    void TearDown() override {
        if (saved_)
            ::setenv("FONTCONFIG_FILE", saved_->c_str(), 1);
        else
            ::unsetenv("FONTCONFIG_FILE");
        std::filesystem::remove(conf_);
    }

    std::filesystem::path conf_;
    std::optional<std::string> saved_;
};

TEST_F(WithoutFonts, ShapingSaysWhichFontIsMissingAndWhatToInstall) {
    FontCache fonts;
    ShapedLine line;
    try {
        shapeLine(fonts, U"Jouer", {"", 12, FontWeight::Bold}, line);
        FAIL() << "shaped text with no font on the system";
    } catch (const FontError& e) {
        EXPECT_THAT(e.what(),
                    AllOf(HasSubstr("default sans-serif font (Bold)"), HasSubstr("install")));
    }
}

// The fonts were loaded while the system had them; the machine then lists none, so any lookup
// that loads the configuration again finds nothing.
class FontsLoadedBeforeTheyWent : public WithoutFonts {
  protected:
    std::optional<FontFinder> loaded_{std::in_place};  // made before SetUp takes the fonts away
};

// The game loads fontconfig's configuration once and hands copies to its measurer, its canvas
// and its 3D letters: a copy that loaded again would cost a start a few milliseconds each time,
// and one that did not keep the configuration alive would outlive it.
TEST_F(FontsLoadedBeforeTheyWent, CopiesLookUpInTheConfigurationLoadedOnce) {
    const FontFinder shared = *loaded_;
    loaded_.reset();
    EXPECT_THROW(FontCache().sized({"DejaVu Sans", 12}), FontError)
        << "a configuration loaded now should list no fonts";

    FontCache fonts(shared);
    ShapedLine line;
    shapeLine(fonts, U"Jouer", {"DejaVu Sans", 12}, line);
    EXPECT_EQ(line.glyphs.size(), 5u);
    EXPECT_GT(line.advance, 0.0f);
    EXPECT_TRUE(std::filesystem::is_regular_file(shared.locate({"DejaVu Sans"}).file));
}

}  // namespace
}  // namespace engine
