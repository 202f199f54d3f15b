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

bool HeldGroups::layerHoldsThem() const {
    if (order() >= layers_.size()) return false;
    const Record& layer = layers_[order()];
    // The outermost group's own opacity weighs only its compositing, not its layer's pixels:
    // a panel fading in holds the same layer at each step.
    const auto& was = layer.calls.commands();
    const auto& now = held_.calls.commands();
    return !was.empty() && layer.clip == held_.clip &&
           std::equal(was.begin() + 1, was.end(), now.begin() + 1, now.end());
}

float HeldGroups::opacity() const {
    return held_.calls.commands().front().opacity;
}

void HeldGroups::draw(ui::Canvas& canvas) {
    if (layers_.size() <= order()) layers_.resize(order() + 1);
    Record& layer = layers_[order()];
    layer.calls.clear();  // drawn over from here on, whatever happens
    phase_ = Phase::Drawing;
    struct BackToIdle {
        Phase& phase;
        ~BackToIdle() { phase = Phase::Idle; }
    } backToIdle{phase_};
    ui::replay(held_.calls.commands(), canvas);
    std::swap(held_, layer);
}

void HeldGroups::forgetFrom(std::size_t order) {
    if (layers_.size() > order) layers_.resize(order);
}

}  // namespace engine
