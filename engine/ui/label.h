#pragma once

#include <cstdint>
#include <string>

#include "engine/media/font.h"
#include "engine/ui/control.h"
#include "engine/ui/text_run.h"

namespace engine::ui {

// Which of a label's text settings come from the style (the theme's default font and text
// colour) rather than from the label itself.
struct StyledSettings {
    bool family = true;
    bool size = true;
    bool weight = true;
    bool slant = true;
    bool color = true;
    bool operator==(const StyledSettings&) const = default;
};

// Text in a box: every line centred vertically as a block, aligned left, centred or right,
// wrapped at word boundaries when wider than the box; "\r", "\n" or "\r\n" break a line.
// A label never takes the pointer: clicks reach whatever lies beneath it.
class Label final : public Control {
  public:
    explicit Label(std::string name, std::string text = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);

    // Each setter stores the value and takes that setting from the label from then on.
    void setFontFamily(std::string family);
    void setFontSize(float size);
    void setFontWeight(FontWeight weight);
    void setFontSlant(FontSlant slant);
    void setColor(std::uint32_t color);
    const FontSpec& storedFont() const { return font_; }
    StyledSettings styled() const { return styled_; }
    void setStyled(StyledSettings styled);

    // The font and colour drawn with: the stored values, or the style's where styled.
    FontSpec font() const;
    std::uint32_t color() const;

    TextAlign horizontalAlign() const { return align_; }
    void setHorizontalAlign(TextAlign align);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

    bool takesPointer() const override { return false; }
    void draw(const PaintContext& context, const RectF& box) const override;

  private:
    std::string text_;
    FontSpec font_;
    std::uint32_t color_ = 0xFF000000;
    StyledSettings styled_;
    TextAlign align_ = TextAlign::Left;
    bool wordWrap_ = true;
};

}  // namespace engine::ui
