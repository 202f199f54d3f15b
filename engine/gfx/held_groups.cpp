/*
 * Records one outermost group at a time and compares it with the calls kept at the same position
 * from earlier drawing. For each group the order is start, beginGroup and endGroup until the depth
 * is back to zero, then pixelsMatch to choose between reusing pixels() and calling draw.
 */
#include "engine/gfx/held_groups.h"

#include <algorithm>
#include <utility>

namespace engine {

void HeldGroups::start(const Vec4& clip) {
    phase_ = Phase::Holding;
    depth_ = 0;
    ++groupsInPicture_;
    held_.calls.clear();
    held_.clip = clip;
}

void HeldGroups::beginGroup(float opacity) {
    ++depth_;
    held_.calls.beginGroup(opacity);
}

bool HeldGroups::endGroup() {
    held_.calls.endGroup();
    if (--depth_ > 0) return false;
    phase_ = Phase::Idle;
    return true;
}

bool HeldGroups::pixelsMatch() const {
    // A position not drawn before, such as a third group after pictures of two, has nothing to
    // compare with.
    if (order() >= drawn_.size()) return false;
    const Calls& last = drawn_[order()].calls;
    // The outermost group's own opacity weighs only its compositing, not its pixels: a panel
    // fading in keeps the same pixels at each step.
    const auto& was = last.calls.commands();
    const auto& now = held_.calls.commands();
    return !was.empty() && last.clip == held_.clip &&
           std::equal(was.begin() + 1, was.end(), now.begin() + 1, now.end());
}

float HeldGroups::opacity() const {
    return held_.calls.commands().front().opacity;
}

void HeldGroups::draw(ui::Canvas& canvas) {
    if (drawn_.size() <= order()) drawn_.resize(order() + 1);
    Calls& last = drawn_[order()].calls;
    last.calls.clear();  // drawn anew from here on, whatever happens
    phase_ = Phase::Drawing;
    struct BackToIdle {
        Phase& phase;
        ~BackToIdle() { phase = Phase::Idle; }
    } backToIdle{phase_};
    ui::replay(held_.calls.commands(), canvas);
    // Reached only if the replay did not throw; otherwise the kept calls stay empty and cannot
    // match. held_ receives the emptied record, so read opacity and held before draw.
    std::swap(held_, last);
}

HeldGroups::Pixels& HeldGroups::pixels() {
    return drawn_.at(order()).pixels;
}

void HeldGroups::endPicture() {
    // If five groups were kept and this picture had three, entries 3 and 4 go, textures included.
    if (drawn_.size() > groupsInPicture_)
        drawn_.erase(drawn_.begin() + static_cast<std::ptrdiff_t>(groupsInPicture_), drawn_.end());
}

}  // namespace engine
