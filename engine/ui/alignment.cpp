// The alignment rules by which a control places its children. The aligned children use up
// the parent's free rectangle side by side, in the order MostTop, MostBottom, MostLeft,
// MostRight, Top, Bottom, Left, Right: each keeps its own extent away from its side (plus its
// margins) and spans the free rectangle along it, less its margins. Client children then fill
// what is left, less their margins. Hidden children take no space (hidden Client children are
// still fitted to what is left); None keeps its rectangle.

#include <algorithm>
#include <array>

#include "engine/ui/control.h"

namespace engine::ui {

namespace {

enum class Side : std::uint8_t { Top, Bottom, Left, Right };

// The order in which aligned children use up the parent's free rectangle; Client comes last.
constexpr std::array kSideOrder{Align::MostTop,   Align::MostBottom, Align::MostLeft,
                                Align::MostRight, Align::Top,        Align::Bottom,
                                Align::Left,      Align::Right};

Side sideOf(Align align) {
    switch (align) {
        case Align::Top:
        case Align::MostTop:
            return Side::Top;
        case Align::Bottom:
        case Align::MostBottom:
            return Side::Bottom;
        case Align::Left:
        case Align::MostLeft:
            return Side::Left;
        default:
            return Side::Right;
    }
}

// Same-aligned controls stack in their current visual order, outermost first: top edge
// downwards, bottom edge upwards, left edge rightwards, right edge leftwards.
float outermostFirst(Side side, const RectF& r) {
    switch (side) {
        case Side::Top:
            return r.y;
        case Side::Bottom:
            return -r.bottom();
        case Side::Left:
            return r.x;
        case Side::Right:
            return -r.right();
    }
    return 0;
}

float atLeastNothing(float extent) {
    return std::max(extent, 0.0f);
}

// Where a control of its own size `own` goes against `side` of the free rectangle, which
// shrinks by the control and its margins. The control keeps its own extent away from the side
// and spans the free rectangle along it; the free rectangle may end up inverted when the
// controls need more room than there is, and later controls then get nothing across.
RectF takeSide(Side side, const RectF& own, const Margins& m, RectF& free) {
    const float across = atLeastNothing(free.width - m.left - m.right);
    const float along = atLeastNothing(free.height - m.top - m.bottom);
    switch (side) {
        case Side::Top: {
            const RectF placed{free.x + m.left, free.y + m.top, across, own.height};
            free.y += m.top + own.height + m.bottom;
            free.height -= m.top + own.height + m.bottom;
            return placed;
        }
        case Side::Bottom: {
            const RectF placed{free.x + m.left, free.bottom() - m.bottom - own.height, across,
                               own.height};
            free.height -= m.top + own.height + m.bottom;
            return placed;
        }
        case Side::Left: {
            const RectF placed{free.x + m.left, free.y + m.top, own.width, along};
            free.x += m.left + own.width + m.right;
            free.width -= m.left + own.width + m.right;
            return placed;
        }
        case Side::Right: {
            const RectF placed{free.right() - m.right - own.width, free.y + m.top, own.width,
                               along};
            free.width -= m.left + own.width + m.right;
            return placed;
        }
    }
    return own;
}

RectF fillClient(const RectF& free, const Margins& m) {
    return {free.x + m.left, free.y + m.top, atLeastNothing(free.width - m.left - m.right),
            atLeastNothing(free.height - m.top - m.bottom)};
}

}  // namespace

void Control::alignChildren() const {
    RectF free{0, 0, bounds_.width, bounds_.height};
    std::vector<Control*> stack;
    for (Align align : kSideOrder) {
        stack.clear();
        for (const auto& child : children_)
            if (child->visible_ && child->align_ == align) stack.push_back(child.get());
        const Side side = sideOf(align);
        // Level with each other, the control shown last goes first, then child order.
        std::stable_sort(stack.begin(), stack.end(), [side](const Control* a, const Control* b) {
            const float ka = outermostFirst(side, a->bounds_);
            const float kb = outermostFirst(side, b->bounds_);
            return ka != kb ? ka < kb : a->shownAs_ > b->shownAs_;
        });
        for (Control* child : stack)
            child->place(takeSide(side, child->bounds_, child->margins_, free));
    }
    // A hidden Client child takes no space either, but is still fitted to what is left, so a
    // panel sized from its own height before it is shown reads the height it will have.
    for (const auto& child : children_) {
        if (child->align_ == Align::Client) child->place(fillClient(free, child->margins_));
        if (child->align_ == Align::Centre)
            child->place({(bounds_.width - child->bounds_.width) / 2,
                          (bounds_.height - child->bounds_.height) / 2, child->bounds_.width,
                          child->bounds_.height});
    }
}

}  // namespace engine::ui
