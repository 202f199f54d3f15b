/*
 * Derives the view matrix, projection matrix and viewport rays from a View's camera frame and
 * vertical angle.
 */
#include "engine/scene/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 View::viewMatrix() const {
    const Mat4 halfTurnAboutX = glm::scale(Mat4(1.0f), Vec3(1.0f, -1.0f, -1.0f));
    return halfTurnAboutX * glm::inverse(cameraMatrix);
}

Mat4 View::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfViewY), aspect, nearPlane, farPlane);
}

Vec3 View::rayDirection(float fx, float fy) const {
    const float t = std::tan(glm::radians(fieldOfViewY) / 2.0f);
    // The centre (0.5, 0.5) gives (0, 0, 1), straight ahead; w = 0 below leaves out the camera's
    // position.
    const Vec3 inCamera{(2.0f * fx - 1.0f) * t * aspect, (2.0f * fy - 1.0f) * t, 1.0f};
    return glm::normalize(Vec3(cameraMatrix * Vec4(inCamera, 0.0f)));
}

}  // namespace engine
