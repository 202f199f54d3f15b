#pragma once

#include <cstdint>
#include <string>

#include "engine/media/font.h"
#include "engine/ui/control.h"

namespace engine::ui {

// A box ticked or not, with its caption to the right. A click, or Enter or Space while it has
// the keyboard focus, turns it over and then runs onClick; it is heard as a button's click.
class CheckBox final : public Control {
  public:
    explicit CheckBox(std::string name, std::string text = {});

    bool checked() const { return checked_; }
    void setChecked(bool checked);  // onClick is not run
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The caption's font and colour; the style's default font and black until set.
    void setFont(FontSpec font);
    void setColor(std::uint32_t color);

    bool canFocus() const override { return true; }
    void click() override;
    bool keyPressed(Key key) override;
    void draw(const PaintContext& context, const RectF& box) const override;

  private:
    std::string text_;
    FontSpec font_;
    std::uint32_t color_ = 0xFF000000;
    bool checked_ = false;
};

}  // namespace engine::ui
