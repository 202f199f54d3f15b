/*
 * Implements a push button whose caption, enabled state and click come from a bound action when
 * there is one and from the button itself otherwise. Keys end up in click(), which reports to the
 * observer before running anything. Drawing derives one look from the current state and picks the
 * colours by it.
 */
#include "engine/ui/button.h"

#include "engine/ui/action.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"

namespace engine::ui {

namespace {

const theme::ButtonColors& colorsFor(ButtonLook look) {
    switch (look) {
        case ButtonLook::Hovered:
            return theme::kButtonHovered;
        case ButtonLook::Pressed:
            return theme::kButtonPressed;
        case ButtonLook::Disabled:
            return theme::kButtonDisabled;
        case ButtonLook::Normal:
            break;
    }
    return theme::kButtonNormal;
}

}  // namespace

Button::Button(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)) {}

// No repaint notice from here: the tree around the button may be half destroyed.
Button::~Button() {
    // Without this the action would keep a dangling pointer and call it on its next change.
    if (action_) action_->unbind(*this);
}

std::string Button::text() const {
    return action_ ? action_->text() : text_;
}

void Button::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Button::setAction(Action* action) {
    if (action == action_) return;
    // The old action must be released while action_ still points to it. ~Action also comes through
    // here with null, which takes the button off that action's list and returns it to its own text
    // and enabled state.
    if (action_) action_->unbind(*this);
    action_ = action;
    if (action_) action_->bind(*this);
    changed();
}

bool Button::enabled() const {
    return action_ ? action_->enabled() : Control::enabled();
}

void Button::click() {
    if (!enabled()) {  // the button itself says no (a panel disabled around it says nothing)
        if (ControlObserver* o = observer()) o->buttonRefused();
        return;
    }
    if (!enabledInTree()) return;
    // The observer hears of the click even when neither an action nor a handler is there to run.
    if (ControlObserver* o = observer()) o->buttonClicked();
    if (action_)
        action_->execute();
    else if (onClick)
        onClick(*this);
}

bool Button::keyPressed(Key key) {
    if (key != Key::Enter && key != Key::Space) return false;
    click();
    return true;
}

// Pressed shows only while the pointer is still over the button, as a release there clicks.
ButtonLook Button::look() const {
    // Disabled is tested first, so a button disabled while hovered or held down shows neither
    // state.
    if (!enabledInTree()) return ButtonLook::Disabled;
    if (pressed() && hovered()) return ButtonLook::Pressed;
    if (hovered()) return ButtonLook::Hovered;
    return ButtonLook::Normal;
}

void Button::draw(const PaintContext& context, const RectF& box) const {
    Canvas& canvas = context.canvas;
    const ButtonLook state = look();
    const theme::ButtonColors& colors = colorsFor(state);
    const float radius = theme::kButtonCornerRadius;
    canvas.fillRect(box, radius, Brush::solid(colors.face));
    // The outline is centred on its rectangle, so insetting by half its thickness of 1 keeps it
    // inside the box; the radius shrinks by the same half to follow the face's corners.
    canvas.strokeRect(box.inset(0.5f), radius - 0.5f, {colors.border, 1});
    if (focused() && context.showFocus && state != ButtonLook::Disabled) {
        const float ring = theme::kFocusRingInset + theme::kFocusRingThickness / 2;
        // The corner radius shrinks with the inset and stops at 0, since a ring set deeper than
        // the radius would otherwise get a negative one.
        canvas.strokeRect(box.inset(ring), radius - ring > 0 ? radius - ring : 0,
                          {theme::kFocusRing, theme::kFocusRingThickness});
    }
    const TextStyle style{theme::defaultFont(), colors.text, TextAlign::Centre};
    for (const TextRun& run : layoutText(text(), style, box, true, context.measurer))
        canvas.drawText(run);
}

}  // namespace engine::ui
