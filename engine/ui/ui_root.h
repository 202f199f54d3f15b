#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/ui/control.h"
#include "engine/ui/keys.h"
#include "engine/ui/layout.h"

namespace engine::ui {

class Canvas;
class TextMeasurer;

// The 2D layer over a viewport: owns the tree of controls and turns pointer and key events
// into hovering, pressing, clicking and keyboard focus.
//
// The pointer functions tell whether the 2D layer took the event. When one returns false,
// hand the event to the 3D viewport instead: nothing in the 2D layer lies under the pointer,
// or the press that began the drag was not taken.
class UiRoot final : private ControlObserver {
  public:
    explicit UiRoot(std::string rootName = "overlays");
    ~UiRoot() override;
    UiRoot(const UiRoot&) = delete;
    UiRoot& operator=(const UiRoot&) = delete;

    Layout& root() { return *root_; }
    const Layout& root() const { return *root_; }
    void setSize(float width, float height);  // the viewport's size in pixels

    // Called whenever something drawn changed, so the window repaints only when it must.
    std::function<void()> onChanged;
    // Called when a button acts, before its action runs (its click is heard).
    std::function<void()> onButtonClicked;
    // Called when a button that cannot act now is clicked (its refusal is heard).
    std::function<void()> onButtonRefused;

    // A press and a release over the same control click it; the control pressed keeps the
    // pointer until the release.
    bool pointerDown(Vec2 point);
    bool pointerMove(Vec2 point);
    bool pointerUp(Vec2 point);
    // The wheel turned with the pointer at `point`: offered to the control under it, then to
    // its parents. Tells whether one used it.
    bool wheel(Vec2 point, int notches);

    // Tab and Shift+Tab move the focus along focusChain, wrapping round; other keys go to the
    // focused control, and the arrows it leaves move the focus among the controls of the
    // topmost focus scope shown, in reading order (Up and Left back, Down and Right on),
    // wrapping round. While a modal layer is shown, all of this stays inside the topmost one.
    // A held Enter or Space clicks once: its repeats are taken and do nothing, so a panel that
    // closes under the key does not click what takes the focus after it.
    // Tells whether the key was used.
    bool keyDown(Key key, bool shift = false, bool repeat = false);
    // The focus ring shows once a key has been used, until the pointer is pressed.
    bool showsFocus() const { return showsFocus_; }

    Control* controlAt(Vec2 point) const;
    // A shown modal layer lies under `point`: nothing beneath it may take a press there.
    bool modalAt(Vec2 point) const;
    Control* hovered() const { return hovered_; }
    // The focused control while it can take keys: shown, enabled, in the tree.
    Control* focused() const;
    void setFocus(Control* control);  // null: no focus

    void paint(Canvas& canvas, const TextMeasurer& measurer) const;

  private:
    void controlChanged() override;
    void controlRemoving(Control& subtree) override;
    void buttonClicked() override {
        if (onButtonClicked) onButtonClicked();
    }
    void buttonRefused() override {
        if (onButtonRefused) onButtonRefused();
    }
    void setHovered(Control* control);
    Control& keyboardRoot() const;  // the topmost modal layer shown, or the whole tree
    bool moveFocus(bool backwards);
    bool moveFocusInReadingOrder(bool backwards);

    std::unique_ptr<Layout> root_;
    Control* hovered_ = nullptr;
    Control* pressed_ = nullptr;
    Control* focused_ = nullptr;
    bool pressPassedThrough_ = false;  // the current press went to the 3D viewport
    bool showsFocus_ = false;
};

}  // namespace engine::ui
