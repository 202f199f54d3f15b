/*
 * Holds a control's tree links, its stored state and the flags behind lazy layout. The setters
 * here return early when the value is unchanged; those that can move something go through
 * placementChanged(), the others through changed(), and both climb to the root, where the observer
 * is kept. bounds() calls ensureLayout(), which starts at the root and has each marked control
 * place its children before the walk goes deeper.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <stdexcept>

namespace engine::ui {

Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() = default;

Control& Control::adopt(std::unique_ptr<Control> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    placementChanged();
    root().treeDirty_ = true;  // the newcomer's own subtree may still be unplaced
    return *children_.back();
}

Control& Control::adoptBefore(const Control& sibling, std::unique_ptr<Control> child) {
    auto place = std::find_if(children_.begin(), children_.end(),
                              [&](const auto& owned) { return owned.get() == &sibling; });
    // Nothing has been altered yet here; the rejected child is destroyed with the parameter, as
    // this call already owns it.
    if (place == children_.end()) throw std::logic_error("adoptBefore: not a child");
    child->parent_ = this;
    Control& ref = **children_.insert(place, std::move(child));
    placementChanged();
    root().treeDirty_ = true;
    return ref;
}

std::unique_ptr<Control> Control::detach(Control& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& owned) { return owned.get() == &child; });
    if (it == children_.end()) return nullptr;
    const Control& top = root();
    // Told while the child is still linked, so contains() and absoluteRect() still answer for the
    // old tree. The observer must not add or remove children here, since `it` is used afterwards.
    if (top.observer_) top.observer_->controlRemoving(child);
    std::unique_ptr<Control> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    // The subtree is now a tree of its own, and only a root's flag is read: setting it lets marks
    // left inside the subtree be found.
    owned->treeDirty_ = true;
    childrenDirty_ = true;
    top.treeDirty_ = true;
    changed();
    return owned;
}

Control* Control::findByName(std::string_view name) {
    if (name_ == name) return this;
    for (auto& child : children_)
        if (Control* found = child->findByName(name)) return found;
    return nullptr;
}

bool Control::contains(const Control* other) const {
    for (; other; other = other->parent_)
        if (other == this) return true;
    return false;
}

const Control& Control::root() const {
    const Control* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

void Control::setAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    placementChanged();
}

void Control::setMargins(Margins margins) {
    if (margins == margins_) return;
    margins_ = margins;
    placementChanged();
}

RectF Control::bounds() const {
    ensureLayout();
    return bounds_;
}

void Control::setPosition(Vec2 position) {
    // Takes the size from the stored bounds_, not bounds(), so setting a position never forces a
    // layout while a tree is being built.
    setBounds({position.x, position.y, bounds_.width, bounds_.height});
}

void Control::setSize(float width, float height) {
    setBounds({bounds_.x, bounds_.y, width, height});
}

// A stored position matters to an aligned control too: it decides the control's place among
// the siblings of the same alignment at the next layout.
void Control::setBounds(const RectF& bounds) {
    if (bounds == bounds_) return;
    place(bounds);
    placementChanged();
}

RectF Control::absoluteRect() const {
    RectF rect = bounds();
    for (const Control* up = parent_; up; up = up->parent_) rect = rect.translated(up->position());
    return rect;
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // Only showing takes a new number; hiding leaves the old one. Controls never shown again stay
    // at 0 and so rank below those that were.
    if (visible && parent_) shownAs_ = ++parent_->childShowings_;
    placementChanged();
}

bool Control::visibleInTree() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::setOpacity(float opacity) {
    // Clamped before the comparison, so 1.5 on a fully opaque control counts as no change and
    // causes no repaint.
    opacity = std::clamp(opacity, 0.0f, 1.0f);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    changed();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
}

bool Control::enabledInTree() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled()) return false;
    return true;
}

void Control::click() {
    if (enabledInTree() && onClick) onClick(*this);
}

void Control::changed() const {
    const Control& top = root();
    if (top.observer_) top.observer_->controlChanged();
}

// The flags are set before the observer hears of it, so a rectangle read from controlChanged() is
// already laid out anew.
void Control::placementChanged() {
    if (parent_) parent_->childrenDirty_ = true;
    root().treeDirty_ = true;
    changed();
}

void Control::place(const RectF& bounds) {
    // Child rectangles are relative to this control, so a mere move leaves them valid; only a new
    // size can shift them.
    if (bounds.width != bounds_.width || bounds.height != bounds_.height) childrenDirty_ = true;
    bounds_ = bounds;
}

void Control::ensureLayout() const {
    const Control& top = root();
    if (!top.treeDirty_) return;
    // Cleared before the walk, so a getter called during layout returns at once instead of
    // starting the walk again.
    top.treeDirty_ = false;
    top.layoutTree();
}

void Control::layoutTree() const {
    if (childrenDirty_) {
        childrenDirty_ = false;
        alignChildren();
    }
    // Descends even when this control was clean, as a mark may sit deeper. Going parent first
    // means a child resized by place() re-places its own children in the same pass.
    for (const auto& child : children_) child->layoutTree();
}

void Control::setHovered(bool on) {
    if (on == hovered_) return;
    hovered_ = on;
    changed();
}

void Control::setPressed(bool on) {
    if (on == pressed_) return;
    pressed_ = on;
    changed();
}

void Control::setFocused(bool on) {
    if (on == focused_) return;
    focused_ = on;
    changed();
}

}  // namespace engine::ui
