/*
 * Keeps a list's items, selection and first visible row, and turns presses, keys and wheel turns
 * into changes of the last two. Keys go through select(), which also scrolls, while presses on the
 * bar and the wheel go straight to setTopIndex(), which clamps. Drawing and pressing share
 * scrollTrack() and scrollThumb(), so the bar reacts where it is painted.
 */
#include "engine/ui/list_box.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"

namespace engine::ui {

namespace {

constexpr float kBorder = 1;  // the list's outline, inside its box
constexpr float kBarWidth = 6;
constexpr float kSmallestThumb = 12;
constexpr int kRowsPerNotch = 3;

}  // namespace

void ListBox::clear() {
    if (items_.empty() && !selected_ && top_ == 0) return;
    items_.clear();
    selected_.reset();
    top_ = 0;
    changed();
}

void ListBox::addItem(std::string text) {
    items_.push_back(std::move(text));
    changed();
}

std::size_t ListBox::rowsInView() const {
    const float inside = height() - 2 * kBorder;
    // Rounded down to whole rows: with 18-pixel rows, a list 100 high has 98 inside and fits 5. At
    // least 1, so that paging always moves and `page - 1` cannot wrap.
    return std::max<std::size_t>(1, static_cast<std::size_t>(inside / theme::kListItemHeight));
}

void ListBox::setTopIndex(std::size_t index) {
    // With 10 items and 4 rows the last top is 6. The scrolls() test keeps the unsigned
    // subtraction from wrapping.
    const std::size_t last = scrolls() ? items_.size() - rowsInView() : 0;
    index = std::min(index, last);
    if (index == top_) return;
    top_ = index;
    changed();
}

void ListBox::setSelectedIndex(std::optional<std::size_t> index) {
    if (index && *index >= items_.size()) index.reset();
    if (index == selected_) return;
    selected_ = index;
    changed();
}

// Expects a valid index, as a larger one would clear the selection. Scrolls no further than
// needed: with 4 rows and top 0, index 9 gives top 6 and lands in the bottom row.
void ListBox::select(std::size_t index) {
    setSelectedIndex(index);
    const std::size_t rows = rowsInView();
    if (index < top_)
        setTopIndex(index);
    else if (index >= top_ + rows)
        setTopIndex(index + 1 - rows);
}

std::optional<std::size_t> ListBox::itemAt(Vec2 local) const {
    const float row = (local.y - kBorder) / theme::kListItemHeight;
    const float right = width() - (scrolls() ? kBorder + kBarWidth : 0);
    // The negative row is refused before the cast below, which would round -0.5 to row 0. The
    // right limit leaves out the bar, so that presses there reach the paging code in pressedAt().
    if (local.x < 0 || local.x >= right || row < 0) return std::nullopt;
    const std::size_t index = top_ + static_cast<std::size_t>(row);
    if (index >= items_.size()) return std::nullopt;
    return index;
}

void ListBox::setShowsFocus(bool shows) {
    if (shows == showsFocus_) return;
    showsFocus_ = shows;
    changed();
}

void ListBox::pressedAt(Vec2 local) {
    if (const auto index = itemAt(local)) {
        // Does not scroll, so pressing the row cut by the bottom edge leaves the list where it is.
        setSelectedIndex(index);
        return;
    }
    const RectF own{0, 0, width(), height()};
    if (!scrolls() || !scrollTrack(own).contains(local)) return;
    const RectF thumb = scrollThumb(own);
    const std::size_t page = rowsInView();
    // A press on the thumb itself does nothing. Paging up is guarded here because top_ is
    // unsigned; paging down is clamped by setTopIndex().
    if (local.y < thumb.y)
        setTopIndex(top_ > page ? top_ - page : 0);
    else if (local.y >= thumb.y + thumb.height)
        setTopIndex(top_ + page);
}

bool ListBox::keyPressed(Key key) {
    if (items_.empty()) return false;
    const std::size_t last = items_.size() - 1;
    const std::size_t page = rowsInView();
    // With nothing selected, the upward keys start one past the end. For 10 items and a page of 4,
    // Up then selects 9 and Page Up 6, while Page Down selects 3, the last row of the first page.
    const std::size_t at = selected_.value_or(key == Key::Up || key == Key::PageUp ? last + 1 : 0);
    switch (key) {
        case Key::Down:
            select(selected_ ? std::min(at + 1, last) : 0);
            return true;
        case Key::Up:
            select(at > 0 ? at - 1 : 0);
            return true;
        case Key::PageDown:
            select(std::min(at + (selected_ ? page : page - 1), last));
            return true;
        case Key::PageUp:
            select(at > page ? at - page : 0);
            return true;
        case Key::Home:
            select(0);
            return true;
        case Key::End:
            select(last);
            return true;
        default:
            return false;
    }
}

bool ListBox::wheelTurned(int notches) {
    if (!scrolls()) return false;
    // Signed, so scrolling past the top can be clamped: from top 5, one notch up gives 2 and two
    // give -1, hence 0.
    const long wanted = static_cast<long>(top_) - static_cast<long>(notches) * kRowsPerNotch;
    setTopIndex(static_cast<std::size_t>(std::max(0L, wanted)));
    return true;
}

RectF ListBox::scrollTrack(const RectF& box) const {
    return {box.x + box.width - kBorder - kBarWidth, box.y + kBorder, kBarWidth,
            box.height - 2 * kBorder};
}

// Call only when scrolls() is true, otherwise `hidden` is zero and divides. For a track 100 high,
// 20 items and 5 rows, the thumb is 25 long and top 15 puts it at 75, flush with the end. The
// offset uses the final length, so a thumb held at its smallest size ends there too.
RectF ListBox::scrollThumb(const RectF& box) const {
    const RectF track = scrollTrack(box);
    const auto count = static_cast<float>(items_.size());
    const float length =
        std::max(kSmallestThumb, track.height * static_cast<float>(rowsInView()) / count);
    const auto hidden = static_cast<float>(items_.size() - rowsInView());
    const float offset = (track.height - length) * static_cast<float>(top_) / hidden;
    return {track.x, track.y + offset, track.width, length};
}

void ListBox::draw(const PaintContext& context, const RectF& box) const {
    Canvas& canvas = context.canvas;
    canvas.fillRect(box, 0, Brush::solid(theme::kListBackground));
    // Keeps the partly visible last row and long texts off the outline; popped before the outline
    // is drawn, which lies outside this clip.
    canvas.pushClip(box.inset(kBorder));
    const TextStyle style{theme::defaultFont(), theme::kListText, TextAlign::Left};
    const float textRight = scrolls() ? kBarWidth : 0;
    // The rows in view, and the one cut by the bottom edge.
    const std::size_t end = std::min(items_.size(), top_ + rowsInView() + 1);
    for (std::size_t i = top_; i < end; ++i) {
        const RectF band{box.x + kBorder,
                         box.y + kBorder + theme::kListItemHeight * static_cast<float>(i - top_),
                         box.width - 2 * kBorder - textRight, theme::kListItemHeight};
        // An empty selection equals no index, so no band is filled then.
        if (selected_ == i) canvas.fillRect(band, 0, Brush::solid(theme::kListSelection));
        const RectF textBox{band.x + theme::kListTextIndent, band.y,
                            band.width - 2 * theme::kListTextIndent, band.height};
        for (const TextRun& run : layoutText(items_[i], style, textBox, false, context.measurer))
            canvas.drawText(run);
    }
    if (scrolls()) {
        canvas.fillRect(scrollTrack(box), 0, Brush::solid(theme::kListScrollTrack));
        canvas.fillRect(scrollThumb(box), kBarWidth / 2, Brush::solid(theme::kListScrollThumb));
    }
    canvas.popClip();
    canvas.strokeRect(box.inset(kBorder / 2), 0, {theme::kListBorder, kBorder});
    if (focused() && showsFocus_ && context.showFocus) {
        const float ring = theme::kFocusRingInset + theme::kFocusRingThickness / 2;
        canvas.strokeRect(box.inset(ring), 0, {theme::kFocusRing, theme::kFocusRingThickness});
    }
}

}  // namespace engine::ui
