/*
 * Implements a two-state box with a caption. Pointer and keyboard share click(), which flips the
 * state through setChecked and then runs the handler. The setters report a change so the control
 * is repainted, and draw() reads the state afresh each time, borrowing the button colours.
 */
#include "engine/ui/check_box.h"

#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"

namespace engine::ui {

namespace {
constexpr float kBox = 16;     // the box's side
constexpr float kCaption = 8;  // between the box and its caption
constexpr float kTick = 4;     // the tick's inset inside the box
}  // namespace

CheckBox::CheckBox(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)), font_(theme::defaultFont()) {}

void CheckBox::setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    changed();
}

void CheckBox::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void CheckBox::setFont(FontSpec font) {
    // Not compared with the old font, so even setting an equal one reports a change.
    font_ = std::move(font);
    changed();
}

void CheckBox::setColor(std::uint32_t color) {
    if (color == color_) return;
    color_ = color;
    changed();
}

void CheckBox::click() {
    // Unlike Button::click, a disabled box ignores the click without reporting a refusal.
    if (!enabledInTree()) return;
    if (ControlObserver* o = observer()) o->buttonClicked();
    // Flipped before onClick, so the handler reads the new state from checked().
    setChecked(!checked_);
    if (onClick) onClick(*this);
}

bool CheckBox::keyPressed(Key key) {
    if (key != Key::Enter && key != Key::Space) return false;
    click();
    return true;
}

void CheckBox::draw(const PaintContext& context, const RectF& box) const {
    Canvas& canvas = context.canvas;
    const bool enabled = enabledInTree();
    const theme::ButtonColors& colors = !enabled                 ? theme::kButtonDisabled
                                        : pressed() && hovered() ? theme::kButtonPressed
                                        : hovered()              ? theme::kButtonHovered
                                                                 : theme::kButtonNormal;
    // Centred vertically: in a box 24 high the square starts 4 below the top.
    const RectF square{box.x + 1, box.y + (box.height - kBox) / 2, kBox, kBox};
    canvas.fillRect(square, 3, Brush::solid(colors.face));
    canvas.strokeRect(square.inset(0.5f), 2.5f, {colors.border, 1});
    if (checked_)
        canvas.fillRect(square.inset(kTick), 1.5f,
                        Brush::solid(enabled ? theme::kCheckTick : colors.border));
    if (focused() && context.showFocus && enabled) {
        const float ring = theme::kFocusRingThickness / 2;
        // A negative inset grows the rectangle. Half the ring's thickness plus 1 leaves a gap of 1
        // between the square and the ring's inner edge.
        canvas.strokeRect(square.inset(-ring - 1), 4,
                          {theme::kFocusRing, theme::kFocusRingThickness});
    }
    // In a box 100 wide at x = 0 the caption starts at 1 + 16 + 8 = 25 and is 75 wide, ending at
    // the box's right edge.
    const RectF caption{square.x + kBox + kCaption, box.y, box.width - kBox - kCaption - 1,
                        box.height};
    const TextStyle style{font_, enabled ? color_ : colors.text, TextAlign::Left};
    for (const TextRun& run : layoutText(text_, style, caption, false, context.measurer))
        canvas.drawText(run);
}

}  // namespace engine::ui
