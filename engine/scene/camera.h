#pragma once

#include "engine/scene/node.h"

namespace engine {

// Looks along its own +z axis with a perspective of `angleOfView` degrees vertically.
class Camera final : public Node {
  public:
    using Node::Node;
    float angleOfView() const { return angleOfView_; }
    void setAngleOfView(float degrees) { angleOfView_ = degrees, changed(); }

  private:
    float angleOfView_ = 45.0f;
};

// What the scene is seen through for one frame.
struct View {
    Mat4 cameraMatrix{1.0f};  // the camera's absolute transform (its frame in the world)
    float fieldOfViewY = 45.0f;
    float aspect = 16.0f / 9.0f;
    float nearPlane = 1.0f;
    float farPlane = 1000.0f;

    Vec3 eye() const { return Vec3(cameraMatrix[3]); }
    // World to the graphics library's eye space (x right, y up, looking down -z): our camera
    // frame has y down and looks along +z, which is a half turn about x away.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // The unit direction, in world coordinates, from the eye through a point of the viewport
    // given in fractions of its width and height from the top-left corner.
    Vec3 rayDirection(float fx, float fy) const;
};

}  // namespace engine
