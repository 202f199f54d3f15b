/*
 * Removes owned animations by address, ignoring one it doesn't own; the default property lookups
 * return empty accessors that test false.
 */
#include "engine/anim/animation_host.h"

#include <algorithm>

namespace engine {

void AnimationHost::destroyAnimation(Animation& animation) {
    std::erase_if(animations_, [&](const auto& owned) { return owned.get() == &animation; });
}

FloatProperty AnimationHost::floatProperty(std::string_view) {
    return {};
}
ColorProperty AnimationHost::colorProperty(std::string_view) {
    return {};
}

}  // namespace engine
