#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_run.h"

namespace engine::ui {

class TextMeasurer;

// The lines of `text`: a new line at every "\r\n", "\r" or "\n", and, with `wrap`, between
// words wherever the next word would make the line wider than `width`. A word wider than the
// whole width stays whole on a line of its own; the space at a wrap is dropped.
std::vector<std::string> breakLines(std::string_view text, const FontSpec& font, float width,
                                    bool wrap, const TextMeasurer& measurer);

// The lines of `text` as runs inside `box`, one line height apart and centred vertically as a
// block (a block taller than the box overflows it evenly above and below).
std::vector<TextRun> layoutText(std::string_view text, const TextStyle& style, const RectF& box,
                                bool wrap, const TextMeasurer& measurer);

}  // namespace engine::ui
