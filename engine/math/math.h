#pragma once

// Single-precision vectors, quaternions and matrices, from GLM. The game's frame is the
// platform's: x to the right, y downwards, z away from the viewer; angles are in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kIdentityQuat{1.0f, 0.0f, 0.0f, 0.0f};  // GLM's order is w, x, y, z

// A turn of `degrees` about the unit vector `axis`, in the right-handed sense of the game's frame.
inline Quat turnAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace engine
