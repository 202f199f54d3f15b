#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/geometry.h"
#include "engine/ui/keys.h"

namespace engine::ui {

class Control;
struct PaintContext;

// Where a control goes inside its parent; the rules are in alignment.cpp.
enum class Align : std::uint8_t {
    None,
    Top,
    Bottom,
    Left,
    Right,
    MostTop,
    MostBottom,
    MostLeft,
    MostRight,
    Client,
    Centre,  // keeps its size, centred in its parent's whole box; takes no space from others
};

using ClickHandler = std::function<void(Control& sender)>;

// Told about a control tree; set on its root only.
class ControlObserver {
  public:
    virtual ~ControlObserver() = default;
    virtual void controlChanged() = 0;                   // something drawn changed: repaint
    virtual void controlRemoving(Control& subtree) = 0;  // about to leave the tree
    virtual void buttonClicked() {}                      // a button acted, by pointer or key
    virtual void buttonRefused() {}                      // a button that cannot act was clicked
};

// A 2D control. Parents own their children and draw them over themselves in child order.
//
// Aligned controls are placed by their parent (see alignment.cpp). Placing is lazy: a change
// that can move a control marks its parent, and reading any rectangle, hit testing or painting
// first brings the whole tree up to date. So a tree can be built in any order and the positions
// stored before the first read decide the stacking order of same-aligned controls.
class Control {
  public:
    explicit Control(std::string name = {});
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }

    // The tree.
    Control* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
    template <class T, class... Args>
    T& add(std::string name, Args&&... args) {
        auto child = std::make_unique<T>(std::move(name), std::forward<Args>(args)...);
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    Control& adopt(std::unique_ptr<Control> child);
    // Adds a child drawn just beneath `sibling`, one of this control's children, so that the
    // sibling and everything after it stay over the newcomer and take the pointer first.
    template <class T, class... Args>
    T& addBefore(const Control& sibling, std::string name, Args&&... args) {
        auto child = std::make_unique<T>(std::move(name), std::forward<Args>(args)...);
        T& ref = *child;
        adoptBefore(sibling, std::move(child));
        return ref;
    }
    Control& adoptBefore(const Control& sibling, std::unique_ptr<Control> child);
    std::unique_ptr<Control> detach(Control& child);
    Control* findByName(std::string_view name);
    template <class T>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(findByName(name));
    }
    bool contains(const Control* other) const;  // `other` is this control or inside it
    void setObserver(ControlObserver* observer) { observer_ = observer; }  // on a root only
    ControlObserver* observer() const { return root().observer_; }

    // Placement, relative to the parent.
    Align align() const { return align_; }
    void setAlign(Align align);
    Margins margins() const { return margins_; }
    void setMargins(Margins margins);
    RectF bounds() const;
    Vec2 position() const { return bounds().origin(); }
    float x() const { return bounds().x; }
    float y() const { return bounds().y; }
    float width() const { return bounds().width; }
    float height() const { return bounds().height; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, bounds_.y}); }
    void setY(float y) { setPosition({bounds_.x, y}); }
    void setSize(float width, float height);
    void setWidth(float width) { setSize(width, bounds_.height); }
    void setHeight(float height) { setSize(bounds_.width, height); }
    void setBounds(const RectF& bounds);
    RectF absoluteRect() const;
    // Brings every rectangle of the tree up to date; the getters do this themselves.
    void ensureLayout() const;

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool visibleInTree() const;  // shown, and every ancestor shown
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);  // clamped to 0 ... 1
    virtual bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool enabledInTree() const;

    int tag = 0;
    int tabOrder = 0;     // among its siblings; ties keep child order
    bool hitTest = true;  // for the kinds that can take the pointer at all
    // A panel whose buttons the arrow keys walk in reading order while it is the topmost one
    // shown.
    bool focusScope = false;
    // A layer that keeps the player to itself while shown: no press over its box reaches what
    // lies beneath it, and Tab and the arrow keys walk only the controls inside it.
    bool modal = false;
    ClickHandler onClick;

    // Pointer and keyboard, driven by UiRoot.
    virtual bool takesPointer() const { return hitTest; }
    virtual bool canFocus() const { return false; }
    // What a pointer click on the control does: runs onClick when enabled.
    virtual void click();
    virtual void pressedAt(Vec2 /*local*/) {}
    // The pointer pressed on the control moved, wherever it now is: a slider follows it.
    virtual void draggedTo(Vec2 /*local*/) {}
    virtual bool keyPressed(Key /*key*/) { return false; }
    // A turn of the mouse wheel over the control, in notches (positive: away from the user).
    // Tells whether the control used it; otherwise it goes on to the parent.
    virtual bool wheelTurned(int /*notches*/) { return false; }
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    bool focused() const { return focused_; }

    // Draws the control itself (not its children) into `box`, its absolute rectangle.
    virtual void draw(const PaintContext& /*context*/, const RectF& /*box*/) const {}

  protected:
    void changed() const;  // something drawn changed

  private:
    friend class UiRoot;

    const Control& root() const;
    void placementChanged();  // the parent must place its children again
    void place(const RectF& bounds);
    void layoutTree() const;
    void alignChildren() const;
    void setHovered(bool on);
    void setPressed(bool on);
    void setFocused(bool on);

    std::string name_;
    Control* parent_ = nullptr;
    ControlObserver* observer_ = nullptr;
    std::vector<std::unique_ptr<Control>> children_;

    Align align_ = Align::None;
    Margins margins_;
    RectF bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    float opacity_ = 1.0f;
    bool hovered_ = false;
    bool pressed_ = false;
    bool focused_ = false;
    // Counts of showings among siblings: a control shown again keeps its stored place, which a
    // sibling may have taken meanwhile; the one shown last wins such a tie and so gets its
    // place back.
    unsigned childShowings_ = 0;
    unsigned shownAs_ = 0;

    // Layout is a cache of the alignment rules, brought up to date by const readers.
    mutable bool childrenDirty_ = true;  // this control's children must be placed again
    mutable bool treeDirty_ = true;      // on the root: some control of the tree is dirty
};

}  // namespace engine::ui
