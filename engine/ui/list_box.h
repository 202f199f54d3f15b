#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine::ui {

// A column of one-line text items with an optional selected item. A press on an item selects
// it; while it has the keyboard focus, Up and Down move the selection.
class ListBox final : public Control {
  public:
    using Control::Control;

    const std::vector<std::string>& items() const { return items_; }
    void clear();  // removes the items and the selection
    void addItem(std::string text);

    std::optional<std::size_t> selectedIndex() const { return selected_; }
    void setSelectedIndex(std::optional<std::size_t> index);  // out of range: no selection
    // The item under a point of the control's own frame, if any.
    std::optional<std::size_t> itemAt(Vec2 local) const;

    // Off: the list can still take the focus but shows no ring for it.
    bool showsFocus() const { return showsFocus_; }
    void setShowsFocus(bool shows);

    bool canFocus() const override { return true; }
    void pressedAt(Vec2 local) override;
    bool keyPressed(Key key) override;
    void draw(const PaintContext& context, const RectF& box) const override;

  private:
    std::vector<std::string> items_;
    std::optional<std::size_t> selected_;
    bool showsFocus_ = true;
};

}  // namespace engine::ui
