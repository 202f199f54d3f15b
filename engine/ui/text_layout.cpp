/*
 * Breaks text into lines and places them as runs. breakLines splits at line breaks and, when
 * wrapping, fills each paragraph greedily by measuring the growing line; layoutText then stacks
 * the lines as bands of equal height. Widths come from the measurer given, so wrapping is only as
 * exact as its match with the canvas.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/text_measurer.h"

namespace engine::ui {

namespace {

std::vector<std::string_view> splitParagraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        paragraphs.push_back(text.substr(start, i - start));
        // Skips the second half of "\r\n", which would otherwise add an empty paragraph.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Added even when empty, so "a\n" gives "a" and "".
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

// Splitting at single spaces keeps runs of spaces: they come back as empty words.
void wrapParagraph(std::string_view paragraph, const FontSpec& font, float width,
                   const TextMeasurer& measurer, std::vector<std::string>& lines) {
    std::string line;
    bool lineStarted = false;
    std::size_t start = 0;
    // With <=, an empty paragraph still yields one empty line and a trailing space is kept.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        std::string longer = lineStarted ? line + ' ' + std::string(word) : std::string(word);
        // A line's first word is not measured, so one that is too wide stays whole. If five
        // characters fit, "aa bb cc" breaks into "aa bb" and "cc".
        if (lineStarted && measurer.width(longer, font) > width) {
            lines.push_back(std::move(line));
            longer = std::string(word);
        }
        line = std::move(longer);
        lineStarted = true;
        start = end + 1;
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, const FontSpec& font, float width,
                                    bool wrap, const TextMeasurer& measurer) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    for (std::string_view paragraph : splitParagraphs(text)) {
        if (wrap)
            wrapParagraph(paragraph, font, width, measurer, lines);
        else
            lines.emplace_back(paragraph);
    }
    return lines;
}

std::vector<TextRun> layoutText(std::string_view text, const TextStyle& style, const RectF& box,
                                bool wrap, const TextMeasurer& measurer) {
    const std::vector<std::string> lines = breakLines(text, style.font, box.width, wrap, measurer);
    const float lineHeight = measurer.lineHeight(style.font);
    // Two lines of 12 in a box 20 high start 2 above its top.
    const float top = box.y + (box.height - lineHeight * static_cast<float>(lines.size())) / 2;
    std::vector<TextRun> runs;
    runs.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RectF band{box.x, top + lineHeight * static_cast<float>(i), box.width, lineHeight};
        runs.push_back({lines[i], band, style});
    }
    return runs;
}

}  // namespace engine::ui
