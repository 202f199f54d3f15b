#pragma once

#include "engine/ui/text_measurer.h"

namespace engine::ui {

// Metrics that tests can work out by hand: every character (code point) advances by the same
// fraction of the font size, and lines are a fixed fraction of it apart.
class FixedAdvanceTextMeasurer final : public TextMeasurer {
  public:
    explicit FixedAdvanceTextMeasurer(float advancePerSize = 0.5f, float linePerSize = 1.25f)
        : advancePerSize_(advancePerSize), linePerSize_(linePerSize) {}

    float width(std::string_view text, const FontSpec& font) const override;
    float lineHeight(const FontSpec& font) const override { return linePerSize_ * font.size; }

  private:
    float advancePerSize_;
    float linePerSize_;
};

}  // namespace engine::ui
