#include "engine/ui/ui_root.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/focus_chain.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/paint.h"

namespace engine::ui {

UiRoot::UiRoot(std::string rootName) : root_(std::make_unique<Layout>(std::move(rootName))) {
    root_->setObserver(this);
}

// The tree goes before the handler it would report to.
UiRoot::~UiRoot() {
    root_->setObserver(nullptr);
}

void UiRoot::setSize(float width, float height) {
    root_->setSize(width, height);
}

bool UiRoot::pointerDown(Vec2 point) {
    if (std::exchange(showsFocus_, false)) controlChanged();
    Control* target = controlAt(point);
    if (!target) {
        pressPassedThrough_ = true;
        return false;
    }
    if (pressed_) pressed_->setPressed(false);  // a second button's press while one is held
    pressPassedThrough_ = false;
    pressed_ = target;
    target->setPressed(true);
    setHovered(target);
    if (!target->enabledInTree()) return true;
    if (target->canFocus()) setFocus(target);
    const RectF box = target->absoluteRect();
    target->pressedAt(point - box.origin());
    return true;
}

bool UiRoot::pointerMove(Vec2 point) {
    if (pressPassedThrough_) return false;
    Control* target = controlAt(point);
    if (pressed_) {
        setHovered(target == pressed_ ? pressed_ : nullptr);
        if (pressed_->enabledInTree())
            pressed_->draggedTo(point - pressed_->absoluteRect().origin());
        return true;
    }
    setHovered(target);
    return target != nullptr;
}

bool UiRoot::pointerUp(Vec2 point) {
    if (pressPassedThrough_) {
        pressPassedThrough_ = false;
        return false;
    }
    Control* target = controlAt(point);
    setHovered(target);
    Control* released = std::exchange(pressed_, nullptr);
    if (!released) return target != nullptr;
    released->setPressed(false);
    // Last: the click's handler may hide, move or remove anything, this control included.
    if (target == released) released->click();
    return true;
}

bool UiRoot::wheel(Vec2 point, int notches) {
    for (Control* c = controlAt(point); c; c = c->parent())
        if (c->visibleInTree() && c->enabledInTree() && c->wheelTurned(notches)) return true;
    return false;
}

bool UiRoot::keyDown(Key key, bool shift, bool repeat) {
    if (!std::exchange(showsFocus_, true) && focused()) controlChanged();
    if (repeat && (key == Key::Enter || key == Key::Space)) return true;
    if (key == Key::Tab) return moveFocus(shift);
    Control* target = focused();
    if (target && target->keyPressed(key)) return true;
    const bool arrow = key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
    return arrow && moveFocusInReadingOrder(key == Key::Up || key == Key::Left);
}

Control* UiRoot::controlAt(Vec2 point) const {
    return ui::controlAt(*root_, point);
}

bool UiRoot::modalAt(Vec2 point) const {
    for (const Control* c = controlAt(point); c; c = c->parent())
        if (c->modal) return true;
    return false;
}

Control* UiRoot::focused() const {
    if (!focused_ || !focused_->visibleInTree() || !focused_->enabledInTree()) return nullptr;
    if (!keyboardRoot().contains(focused_)) return nullptr;  // beneath a modal layer
    return focused_;
}

namespace {

// The last modal layer shown in painting order, the one on top; none: null.
Control* topmostModal(Control& control) {
    if (!control.visible()) return nullptr;
    Control* found = control.modal ? &control : nullptr;
    for (const auto& child : control.children())
        if (Control* inner = topmostModal(*child)) found = inner;
    return found;
}

}  // namespace

Control& UiRoot::keyboardRoot() const {
    Control* modal = topmostModal(*root_);
    return modal ? *modal : *root_;
}

void UiRoot::setFocus(Control* control) {
    if (control == focused_) return;
    if (focused_) focused_->setFocused(false);
    focused_ = control;
    if (focused_) focused_->setFocused(true);
}

void UiRoot::paint(Canvas& canvas, const TextMeasurer& measurer) const {
    ui::paint(*root_, canvas, measurer, showsFocus_);
}

// A control hidden under a still pointer is no longer hovered: shown again (a menu coming
// back), it would otherwise keep its hovered look until the pointer moved.
void UiRoot::controlChanged() {
    if (hovered_ && !hovered_->visibleInTree()) setHovered(nullptr);
    if (onChanged) onChanged();
}

void UiRoot::controlRemoving(Control& subtree) {
    if (subtree.contains(hovered_)) hovered_ = nullptr;
    if (subtree.contains(pressed_)) pressed_ = nullptr;
    if (subtree.contains(focused_)) focused_ = nullptr;
}

void UiRoot::setHovered(Control* control) {
    if (control == hovered_) return;
    // Swapped first: each flag's change reports back to controlChanged.
    Control* previous = std::exchange(hovered_, control);
    if (previous) previous->setHovered(false);
    if (hovered_) hovered_->setHovered(true);
}

// A focused control that has been hidden or disabled is no longer in the chain; the focus then
// starts again from the chain's first (or, backwards, last) control.
bool UiRoot::moveFocus(bool backwards) {
    const std::vector<Control*> chain = focusChain(keyboardRoot());
    if (chain.empty()) return false;
    const auto current = std::find(chain.begin(), chain.end(), focused_);
    const std::ptrdiff_t count = std::ssize(chain);
    std::ptrdiff_t next = 0;
    if (current == chain.end())
        next = backwards ? count - 1 : 0;
    else
        next = (current - chain.begin() + (backwards ? count - 1 : 1)) % count;
    setFocus(chain[static_cast<std::size_t>(next)]);
    return true;
}

namespace {

// The last shown focus scope in painting order that holds something to focus: the panel on top.
std::vector<Control*> topmostScope(Control& control) {
    std::vector<Control*> found;
    if (!control.visible() || !control.enabled()) return found;
    if (control.focusScope) {
        found = focusChain(control);
        if (found.size() == 1 && found.front() == &control) found.clear();
    }
    for (const auto& child : control.children()) {
        std::vector<Control*> inner = topmostScope(*child);
        if (!inner.empty()) found = std::move(inner);
    }
    return found;
}

}  // namespace

bool UiRoot::moveFocusInReadingOrder(bool backwards) {
    Control& within = keyboardRoot();
    std::vector<Control*> scope = topmostScope(within);
    if (scope.empty() && within.modal) scope = focusChain(within);
    if (scope.empty()) return false;
    // Row by row, top to bottom, then left to right; a pixel's difference is the same row.
    std::stable_sort(scope.begin(), scope.end(), [](Control* a, Control* b) {
        const RectF ra = a->absoluteRect(), rb = b->absoluteRect();
        if (std::abs(ra.y - rb.y) >= 1) return ra.y < rb.y;
        return ra.x < rb.x;
    });
    const auto current = std::find(scope.begin(), scope.end(), focused());
    const std::ptrdiff_t count = std::ssize(scope);
    std::ptrdiff_t next = backwards ? count - 1 : 0;
    if (current != scope.end())
        next = (current - scope.begin() + (backwards ? count - 1 : 1)) % count;
    setFocus(scope[static_cast<std::size_t>(next)]);
    return true;
}

}  // namespace engine::ui
