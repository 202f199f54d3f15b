#include "engine/gfx/held_group.h"

#include <algorithm>
#include <utility>

namespace engine {

void HeldGroup::start(const Vec4& clip) {
    phase_ = Phase::Holding;
    depth_ = 0;
    held_.calls.clear();
    held_.clip = clip;
}

void HeldGroup::beginGroup(float opacity) {
    ++depth_;
    held_.calls.beginGroup(opacity);
}

bool HeldGroup::endGroup() {
    held_.calls.endGroup();
    if (--depth_ > 0) return false;
    phase_ = Phase::Idle;
    return true;
}

bool HeldGroup::layerHoldsThem() const {
    // The outermost group's own opacity weighs only its compositing, not its layer's pixels:
    // a panel fading in holds the same layer at each step.
    const auto& layer = layer_.calls.commands();
    const auto& held = held_.calls.commands();
    return !layer.empty() && layer_.clip == held_.clip &&
           std::equal(layer.begin() + 1, layer.end(), held.begin() + 1, held.end());
}

float HeldGroup::opacity() const {
    return held_.calls.commands().front().opacity;
}

void HeldGroup::draw(ui::Canvas& canvas) {
    layer_.calls.clear();  // drawn over from here on, whatever happens
    phase_ = Phase::Drawing;
    struct BackToIdle {
        Phase& phase;
        ~BackToIdle() { phase = Phase::Idle; }
    } backToIdle{phase_};
    ui::replay(held_.calls.commands(), canvas);
    std::swap(held_, layer_);
}

void HeldGroup::forget() {
    layer_.calls.clear();
}

}  // namespace engine
