/*
 * Checks real font measurements by proportions and bounds, since the exact pixels depend on the
 * font face. Each test makes its own measurer and compares widths or line heights across texts,
 * sizes and weights.
 */
#include "engine/ui/freetype_text_measurer.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(FreetypeTextMeasurer, WidthsGrowWithTheTextTheSizeAndTheWeight) {
    const FreetypeTextMeasurer measurer;
    const FontSpec regular{"DejaVu Sans", 12};
    const float word = measurer.width("Niveau", regular);
    // For six letters at size 12, the bounds amount to an average advance between 3 and 12 pixels.
    EXPECT_GT(word, 6 * 3.0f);
    EXPECT_LT(word, 6 * 12.0f);
    EXPECT_GT(measurer.width("Niveau 10", regular), word);
    EXPECT_NEAR(measurer.width("Niveau", {"DejaVu Sans", 24}), 2 * word, 0.02f * word)
        << "unhinted advances scale with the size";
    EXPECT_GT(measurer.width("Niveau", {"DejaVu Sans", 12, FontWeight::Bold}), word);
    EXPECT_EQ(measurer.width("", regular), 0);
}

TEST(FreetypeTextMeasurer, LineHeightIsTheFontsOwnSpacing) {
    const FreetypeTextMeasurer measurer;
    const float line = measurer.lineHeight({"DejaVu Sans", 20});
    EXPECT_GT(line, 20);  // the face's ascent, descent and gap together exceed its size
    EXPECT_LT(line, 30);
    // Twice the size must give twice the spacing to within one pixel.
    EXPECT_NEAR(measurer.lineHeight({"DejaVu Sans", 40}), 2 * line, 1.0f);
}

TEST(FreetypeTextMeasurer, TheStylesDefaultFamilyMeasures) {
    const FreetypeTextMeasurer measurer;
    EXPECT_GT(measurer.width("Appuyez sur l'écran", {}), 0);
    EXPECT_GT(measurer.lineHeight({}), 0);
}

}  // namespace
}  // namespace engine::ui
