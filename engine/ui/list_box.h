#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine::ui {

// A column of one-line text items with an optional selected item. A press on an item selects
// it; while it has the keyboard focus, Up and Down move the selection, Page Up and Page Down by
// a page, Home and End to either end. With more items than fit, the list scrolls: by the wheel,
// by the keys (the selection is kept in view) and by a press on its thin scroll bar, a page
// towards the press. Only the items in view are laid out and drawn.
class ListBox final : public Control {
  public:
    using Control::Control;

    const std::vector<std::string>& items() const { return items_; }
    void clear();  // removes the items and the selection, and scrolls back to the top
    void addItem(std::string text);

    std::optional<std::size_t> selectedIndex() const { return selected_; }
    void setSelectedIndex(std::optional<std::size_t> index);  // out of range: no selection
    // The item under a point of the control's own frame, if any.
    std::optional<std::size_t> itemAt(Vec2 local) const;

    // The first item in view, and how many whole items fit.
    std::size_t topIndex() const { return top_; }
    void setTopIndex(std::size_t index);  // clamped so the last page is full
    std::size_t rowsInView() const;

    // Off: the list can still take the focus but shows no ring for it.
    bool showsFocus() const { return showsFocus_; }
    void setShowsFocus(bool shows);

    bool canFocus() const override { return true; }
    void pressedAt(Vec2 local) override;
    bool keyPressed(Key key) override;
    bool wheelTurned(int notches) override;
    void draw(const PaintContext& context, const RectF& box) const override;

  private:
    bool scrolls() const { return items_.size() > rowsInView(); }
    void select(std::size_t index);  // and scroll it into view
    RectF scrollTrack(const RectF& box) const;
    RectF scrollThumb(const RectF& box) const;

    std::vector<std::string> items_;
    std::optional<std::size_t> selected_;
    std::size_t top_ = 0;
    bool showsFocus_ = true;
};

}  // namespace engine::ui
