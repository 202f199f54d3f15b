/*
 * Turns a run's fraction into a colour by finding the two keys around it and blending them. The
 * constructor refuses a missing property or an empty key list, so apply() can use front() and
 * back() unchecked.
 */
#include "engine/anim/color_key_animation.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/animation_host.h"

namespace engine {

ColorKeyAnimation::ColorKeyAnimation(AnimationTimer& timer, AnimationHost& host,
                                     const char* propertyName, std::vector<Key> keys)
    : Animation(timer), property_(host.colorProperty(propertyName)), keys_(std::move(keys)) {
    if (!property_)
        throw std::invalid_argument(std::string("no colour property \"") + propertyName + "\"");
    if (keys_.empty()) throw std::invalid_argument("a colour key animation needs keys");
}

void ColorKeyAnimation::apply(float fraction) {
    if (fraction <= keys_.front().at) return property_.set(keys_.front().color);
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        // With keys at 0.2 and 0.6, a fraction of 0.3 lands a quarter of the way: 0.1 / 0.4.
        if (fraction <= b.at) {
            const float span = b.at - a.at;
            return property_.set(
                interpolateColor(a.color, b.color, span > 0 ? (fraction - a.at) / span : 1.0f));
        }
    }
    property_.set(keys_.back().color);
}

std::uint32_t interpolateColor(std::uint32_t from, std::uint32_t to, float fraction) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = static_cast<float>((from >> shift) & 0xFFu);
        const float b = static_cast<float>((to >> shift) & 0xFFu);
        // Rounds to nearest: 0 to 255 at 0.5 gives 127.5, stored as 128. A fraction outside 0 to 1
        // could spill into neighbouring channels.
        result |= static_cast<std::uint32_t>(std::lround(a + (b - a) * fraction)) << shift;
    }
    return result;
}

}  // namespace engine
