/*
 * Width comes from the code point count alone: 4 characters at size 20 with 0.5 per size measure
 * 40.
 */
#include "engine/ui/fixed_advance_text_measurer.h"

#include "engine/media/utf8.h"

namespace engine::ui {

float FixedAdvanceTextMeasurer::width(std::string_view text, const FontSpec& font) const {
    return static_cast<float>(decodeUtf8(text).size()) * advancePerSize_ * font.size;
}

}  // namespace engine::ui
