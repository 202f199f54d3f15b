// Breaking text into lines.

#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/utf8.h"
#include "engine/ui/fixed_advance_text_measurer.h"
#include "support/test_support.h"

namespace engine::ui {
namespace {

using tubrix_test::PrintTo;

// A text, the width it is broken to, and the lines expected. With wrap off the width has no
// effect.
struct BreakCase {
    const char* name;
    const char* text;
    float width;  // 5 pixels a character
    bool wrap;
    std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksAtLineBreaksAndBetweenWords) {
    const BreakCase& c = GetParam();
    const FixedAdvanceTextMeasurer measurer;
    // Size 10 gives the 5 pixels a character that the widths in the cases count on.
    EXPECT_EQ(breakLines(c.text, {"", 10}, c.width, c.wrap, measurer), c.lines);
}

// A width of 50 holds ten characters, and a line of exactly ten still fits. The space at a wrap
// belongs to neither line, while spaces inside a line are kept. A word wider than the limit gets a
// line of its own: "Sélectionner" needs 60 of 30. Empty text gives no lines at all, yet an empty
// line between two breaks is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(
        BreakCase{"NothingForNoText", "", 100, true, {}},
        BreakCase{"FitsOnOneLine", "Jouer", 100, true, {"Jouer"}},
        BreakCase{"ExactlyTheWidthFits", "Niveau 1 :", 50, true, {"Niveau 1 :"}},
        BreakCase{
            "WrapsBetweenWords", "Niveau 1 : 30 rebonds", 50, true, {"Niveau 1 :", "30 rebonds"}},
        BreakCase{"ALongWordStaysWhole",
                  "Sélectionner un niveau",
                  30,
                  true,
                  {"Sélectionner", "un", "niveau"}},
        BreakCase{"AccentedLettersCountOnce", "Réessayer", 45, true, {"Réessayer"}},
        BreakCase{
            "CarriageReturnBreaks", "Gagné :)\rParfait !", 1000, true, {"Gagné :)", "Parfait !"}},
        BreakCase{"LineFeedBreaks", "a\nb", 1000, true, {"a", "b"}},
        BreakCase{"CrLfIsOneBreak", "a\r\nb", 1000, true, {"a", "b"}},
        BreakCase{"EmptyLinesStay", "a\n\nb", 1000, true, {"a", "", "b"}},
        BreakCase{"RunsOfSpacesStay", "a  b", 1000, true, {"a  b"}},
        BreakCase{"BreaksStillApplyWithoutWrapping",
                  "Gagné :) Record !\rParfait !",
                  10,
                  false,
                  {"Gagné :) Record !", "Parfait !"}},
        BreakCase{"WrappingAfterABreak",
                  "Gagné :)\rParfait ! Record !",
                  50,
                  true,
                  {"Gagné :)", "Parfait !", "Record !"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(Utf8, MalformedBytesCountAsOneReplacementEach) {
    // C3 gives the bits 3 and A9 the bits 29 in hexadecimal: 3 * 64 + 0x29 = 0xE9, the letter é.
    EXPECT_EQ(decodeUtf8("Gagn\xC3\xA9"), U"Gagné");
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");                    // cut short
    // C0 can start no valid sequence, which leaves AF as a stray continuation byte, so each is
    // replaced separately.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    // After ED the next byte may not exceed 9F, so A0 does not join it and all three bytes fail
    // one by one.
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
    EXPECT_EQ(decodeUtf8("\xF0\x9F\x8E\xBE"), U"\U0001F3BE");
}

}  // namespace
}  // namespace engine::ui
