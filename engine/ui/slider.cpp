/*
 * Maps a whole number to a thumb position and back, and draws the result. Pointer, key and wheel
 * input all go through moveTo, which clamps by way of setValue and reports to onChange; a direct
 * setValue skips that report. valueAt and thumbCentre must use the same travel, or the thumb would
 * not land under the pointer.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "engine/ui/theme.h"

namespace engine::ui {

namespace {
constexpr float kThumb = 16;  // the thumb's diameter
constexpr float kTrack = 6;   // the track's thickness
}  // namespace

// A maximum below the minimum collapses the range to the minimum alone, and a step below 1 becomes
// 1.
Slider::Slider(std::string name, int minimum, int maximum, int step)
    : Control(std::move(name)),
      minimum_(minimum),
      maximum_(std::max(minimum, maximum)),
      step_(std::max(1, step)),
      value_(minimum) {}

void Slider::setValue(int value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    changed();
}

void Slider::moveTo(int value) {
    const int before = value_;
    setValue(value);
    // Compares the value after clamping, so pushing against either end reports nothing.
    if (value_ != before && onChange) onChange(value_);
}

// The thumb's centre travels between half a thumb from either end.
int Slider::valueAt(float x) const {
    // At least 1, so a slider no wider than its thumb does not divide by zero.
    const float travel = std::max(1.0f, width() - kThumb);
    const float share = std::clamp((x - kThumb / 2) / travel, 0.0f, 1.0f);
    // Rounds to the nearest whole number, not to a multiple of the step. With width 116 and range
    // 0 to 10, x = 58 gives (58 - 8) / 100 = 0.5, so 5.
    return minimum_ +
           static_cast<int>(std::lround(share * static_cast<float>(maximum_ - minimum_)));
}

float Slider::thumbCentre(const RectF& box) const {
    // A range of one value would divide zero by zero; its thumb rests at the left end.
    const float share = maximum_ == minimum_ ? 0.0f
                                             : static_cast<float>(value_ - minimum_) /
                                                   static_cast<float>(maximum_ - minimum_);
    return box.x + kThumb / 2 + share * std::max(0.0f, box.width - kThumb);
}

void Slider::pressedAt(Vec2 local) {
    moveTo(valueAt(local.x));
}

void Slider::draggedTo(Vec2 local) {
    moveTo(valueAt(local.x));
}

bool Slider::keyPressed(Key key) {
    // Integer division gives 0 for ranges under 10, so a page is never less than one step.
    const int page = std::max(step_, (maximum_ - minimum_) / 10);
    switch (key) {
        case Key::Left:
            moveTo(value_ - step_);
            return true;
        case Key::Right:
            moveTo(value_ + step_);
            return true;
        case Key::PageDown:
            moveTo(value_ - page);
            return true;
        case Key::PageUp:
            moveTo(value_ + page);
            return true;
        case Key::Home:
            moveTo(minimum_);
            return true;
        case Key::End:
            moveTo(maximum_);
            return true;
        default:
            // Lets UiRoot use the key, for instance to move the focus on Up or Down. The keys
            // above return true even at an end, so Left and Right never move the focus away.
            return false;
    }
}

bool Slider::wheelTurned(int notches) {
    moveTo(value_ + notches * step_);
    // Taken even at an end, so the wheel does not go on to a parent.
    return true;
}

void Slider::draw(const PaintContext& context, const RectF& box) const {
    Canvas& canvas = context.canvas;
    const bool enabled = enabledInTree();
    const float middle = box.y + box.height / 2;
    const RectF track{box.x + kThumb / 2, middle - kTrack / 2, box.width - kThumb, kTrack};
    const float centre = thumbCentre(box);
    canvas.fillRect(track, kTrack / 2, Brush::solid(theme::kSliderTrack));
    if (enabled)
        canvas.fillRect({track.x, track.y, centre - track.x, kTrack}, kTrack / 2,
                        Brush::solid(theme::kSliderFill));
    const theme::ButtonColors& colors = !enabled    ? theme::kButtonDisabled
                                        : pressed() ? theme::kButtonPressed
                                        : hovered() ? theme::kButtonHovered
                                                    : theme::kButtonNormal;
    const RectF thumb{centre - kThumb / 2, middle - kThumb / 2, kThumb, kThumb};
    canvas.fillEllipse(thumb, Brush::solid(colors.face));
    canvas.strokeEllipse(thumb.inset(0.5f), {colors.border, 1});
    if (focused() && context.showFocus && enabled) {
        // Inset by -2 for a thickness of 2, the ring covers 1 to 3 pixels outside the thumb,
        // leaving a one-pixel gap.
        const float ring = theme::kFocusRingThickness / 2;
        canvas.strokeEllipse(thumb.inset(-ring - 1),
                             {theme::kFocusRing, theme::kFocusRingThickness});
    }
}

}  // namespace engine::ui
