#include "engine/ui/list_box.h"

#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"

namespace engine::ui {

namespace {

constexpr float kBorder = 1;  // the list's outline, inside its box

RectF itemBand(const RectF& box, std::size_t index) {
    return {box.x + kBorder, box.y + kBorder + theme::kListItemHeight * static_cast<float>(index),
            box.width - 2 * kBorder, theme::kListItemHeight};
}

}  // namespace

void ListBox::clear() {
    if (items_.empty() && !selected_) return;
    items_.clear();
    selected_.reset();
    changed();
}

void ListBox::addItem(std::string text) {
    items_.push_back(std::move(text));
    changed();
}

void ListBox::setSelectedIndex(std::optional<std::size_t> index) {
    if (index && *index >= items_.size()) index.reset();
    if (index == selected_) return;
    selected_ = index;
    changed();
}

std::optional<std::size_t> ListBox::itemAt(Vec2 local) const {
    const float row = (local.y - kBorder) / theme::kListItemHeight;
    if (local.x < 0 || local.x >= width() || row < 0) return std::nullopt;
    const auto index = static_cast<std::size_t>(row);
    if (index >= items_.size()) return std::nullopt;
    return index;
}

void ListBox::setShowsFocus(bool shows) {
    if (shows == showsFocus_) return;
    showsFocus_ = shows;
    changed();
}

void ListBox::pressedAt(Vec2 local) {
    if (const auto index = itemAt(local)) setSelectedIndex(index);
}

bool ListBox::keyPressed(Key key) {
    if (items_.empty() || (key != Key::Up && key != Key::Down)) return false;
    const std::size_t last = items_.size() - 1;
    if (!selected_)
        setSelectedIndex(key == Key::Down ? 0 : last);
    else if (key == Key::Down)
        setSelectedIndex(*selected_ < last ? *selected_ + 1 : last);
    else
        setSelectedIndex(*selected_ > 0 ? *selected_ - 1 : 0);
    return true;
}

void ListBox::draw(const PaintContext& context, const RectF& box) const {
    Canvas& canvas = context.canvas;
    canvas.fillRect(box, 0, Brush::solid(theme::kListBackground));
    canvas.pushClip(box.inset(kBorder));
    const TextStyle style{theme::defaultFont(), theme::kListText, TextAlign::Left};
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const RectF band = itemBand(box, i);
        if (selected_ == i) canvas.fillRect(band, 0, Brush::solid(theme::kListSelection));
        const RectF textBox{band.x + theme::kListTextIndent, band.y,
                            band.width - 2 * theme::kListTextIndent, band.height};
        for (const TextRun& run : layoutText(items_[i], style, textBox, false, context.measurer))
            canvas.drawText(run);
    }
    canvas.popClip();
    canvas.strokeRect(box.inset(kBorder / 2), 0, {theme::kListBorder, kBorder});
    if (focused() && showsFocus_) {
        const float ring = theme::kFocusRingInset + theme::kFocusRingThickness / 2;
        canvas.strokeRect(box.inset(ring), 0, {theme::kFocusRing, theme::kFocusRingThickness});
    }
}

}  // namespace engine::ui
