/*
 * Answers text measurements by shaping the decoded line with cached fonts and reading off its
 * advance, or the font's line metrics.
 */
#include "engine/ui/freetype_text_measurer.h"

#include <utility>

#include "engine/media/utf8.h"

namespace engine::ui {

FreetypeTextMeasurer::FreetypeTextMeasurer(FontFinder finder) : fonts_(std::move(finder)) {}
FreetypeTextMeasurer::~FreetypeTextMeasurer() = default;

float FreetypeTextMeasurer::width(std::string_view text, const FontSpec& font) const {
    // Overwrites scratch_ on each call, so one measurer must not measure on two threads at once.
    shapeLine(fonts_, decodeUtf8(text), font, scratch_);
    return scratch_.advance;
}

float FreetypeTextMeasurer::lineHeight(const FontSpec& font) const {
    return lineMetrics(fonts_, font).lineHeight;
}

}  // namespace engine::ui
