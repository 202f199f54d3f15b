/*
 * Draws a scene tree and routes the pointer into it. Both frame routines take one snapshot of
 * size, background, view and lights and traverse the tree with it; runFrame runs the render
 * callbacks, while paint skips them and clears the repaint flag. Picking uses the same view as
 * drawing, so pointer and picture agree on the camera. A press remembers what it met, moves go to
 * the captured node if there is one, and the release clears that state and decides whether it was
 * a click.
 */
#include "engine/scene/viewport3d.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/draw_order.h"
#include "engine/scene/light.h"
#include "engine/scene/picking.h"

namespace engine {

namespace {

// Compares addresses only and never reads through `node`, so a remembered pointer can be checked
// even when its node has since been destroyed.
bool contains(const Node& root, const Node* node) {
    if (&root == node) return true;
    for (const auto& child : root.children())
        if (contains(*child, node)) return true;
    return false;
}

// An invisible node cuts off its whole subtree, lights included. A disabled light drops only
// itself: its children are still visited.
void collectLights(const Node& node, std::vector<LightInfo>& lights) {
    if (!node.visible()) return;
    if (const auto* light = dynamic_cast<const Light*>(&node); light && light->enabled()) {
        const Mat4& m = light->absoluteMatrix();
        // Column 3 of the matrix is the light's position and column 2 its z axis, normalised
        // because scaling would change its length.
        lights.push_back({light->lightType(), Vec3(m[3]), glm::normalize(Vec3(m[2])),
                          light->color(), light->spotCutOff()});
    }
    for (const auto& child : node.children()) collectLights(*child, lights);
}

}  // namespace

Viewport3D::Viewport3D(std::string name) : scene_(std::move(name)) {
    scene_.setObserver(this);
}

Viewport3D::~Viewport3D() {
    // scene_ is destroyed after this body, so it lets go of the observer first and cannot report
    // changes to a viewport already being torn down.
    scene_.setObserver(nullptr);
}

void Viewport3D::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    needsPaint_ = true;
}

void Viewport3D::setUsingDesignCamera(bool on) {
    usingDesignCamera_ = on;
    needsPaint_ = true;
}

View Viewport3D::currentView() const {
    return viewFor(width_, height_);
}

View Viewport3D::viewFor(int width, int height) const {
    View view;
    // 640 by 360 gives about 1.78; without a positive height the aspect is 1, which avoids
    // dividing by zero.
    view.aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    if (usingDesignCamera_ || !camera) {
        const Mat4 pivot = glm::rotate(Mat4(1.0f), glm::radians(-20.0f), Vec3(1, 0, 0));
        // The pivot's rotation applies after this translation, so the eye lands at about (0,
        // -6.84, -18.79), still 20 units from the origin.
        view.cameraMatrix = glm::translate(pivot, Vec3(0.0f, 0.0f, -20.0f));
        view.fieldOfViewY = 45.0f;
    } else {
        view.cameraMatrix = camera->absoluteMatrix();
        view.fieldOfViewY = camera->angleOfView();
    }
    return view;
}

FrameSetup Viewport3D::frameSetup() const {
    FrameSetup frame;
    frame.width = width_;
    frame.height = height_;
    frame.background = color;
    frame.view = currentView();
    collectLights(scene_, frame.lights);
    return frame;
}

void Viewport3D::runFrame(Renderer& renderer) {
    // Taken before the traversal: a camera or light moved by a render callback counts from the
    // next frame.
    const FrameSetup frame = frameSetup();
    renderer.beginFrame(frame);
    RenderContext context{renderer, frame};
    drawChildren(scene_, context, RenderCallbacks::Run);
    renderer.endFrame(dissolve_);
}

void Viewport3D::paint(Renderer& renderer, const std::function<void()>& overlays) {
    const FrameSetup frame = frameSetup();
    renderer.beginFrame(frame);
    RenderContext context{renderer, frame};
    needsPaint_ = false;  // what changes from now on asks for the next picture
    drawChildren(scene_, context, RenderCallbacks::Skip);
    if (overlays) overlays();
    renderer.endFrame(dissolve_);
}

std::optional<Hit> Viewport3D::hitTest(float x, float y) {
    const View view = currentView();
    // Pixels become fractions of the view: (320, 180) in a 640 by 360 view gives (0.5, 0.5).
    const Vec3 direction =
        view.rayDirection(x / static_cast<float>(width_), y / static_cast<float>(height_));
    return nearestHit(scene_, view.eye(), direction);
}

PointerEvent Viewport3D::eventFor(Node& node, float x, float y, MouseButton button,
                                  ShiftState shift) const {
    return eventFor(node, x, y, width_, height_, button, shift);
}

PointerEvent Viewport3D::eventFor(Node& node, float x, float y, int width, int height,
                                  MouseButton button, ShiftState shift) const {
    const View view = viewFor(width, height);
    const Vec3 direction =
        view.rayDirection(x / static_cast<float>(width), y / static_cast<float>(height));
    PointerEvent event;
    event.button = button;
    event.shift = shift;
    event.x = x;
    event.y = y;
    event.rayOrigin = node.absoluteToLocal(view.eye());
    event.rayDirection = glm::normalize(node.absoluteDirectionToLocal(direction));
    return event;
}

void Viewport3D::pointerDown(float x, float y, MouseButton button, ShiftState shift) {
    const auto hit = hitTest(x, y);
    pressedNode_ = hit ? hit->node : nullptr;
    pressedEmpty_ = !hit;
    if (!pressedNode_) return;
    // Capture is set before the handler runs, so captured() already names this node inside it.
    if (pressedNode_->autoCapture) captured_ = pressedNode_;
    if (pressedNode_->onMouseDown)
        pressedNode_->onMouseDown(*pressedNode_, eventFor(*pressedNode_, x, y, button, shift));
}

void Viewport3D::pointerMove(float x, float y, ShiftState shift) {
    // The node may have left the scene since the press, so the pointer is checked before it is
    // used.
    if (captured_ && !contains(scene_, captured_)) captured_ = nullptr;
    Node* target = captured_;
    if (!target) {
        const auto hit = hitTest(x, y);
        target = hit ? hit->node : nullptr;
    }
    if (target && target->onMouseMove)
        target->onMouseMove(*target, eventFor(*target, x, y, MouseButton::Left, shift));
}

void Viewport3D::pointerUp(float x, float y, MouseButton button, ShiftState shift) {
    if (captured_ && !contains(scene_, captured_)) captured_ = nullptr;
    if (pressedNode_ && !contains(scene_, pressedNode_)) pressedNode_ = nullptr;
    const auto hit = hitTest(x, y);
    Node* under = hit ? hit->node : nullptr;
    // A captured node gets the release wherever it happens, but the click goes by what lies under
    // the pointer. Press on A with autoCapture and release over B: A gets onMouseUp and neither is
    // clicked.
    Node* target = captured_ ? captured_ : under;
    captured_ = nullptr;
    if (target && target->onMouseUp)
        target->onMouseUp(*target, eventFor(*target, x, y, button, shift));

    // A click is a press and a release over the same thing. A node without a click handler
    // hands the click on to the viewport, so "press anywhere" also works over the scenery.
    const bool clickedNode = pressedNode_ && under == pressedNode_;
    const bool clickedEmpty = pressedEmpty_ && !under;
    Node* clicked = clickedNode ? pressedNode_ : nullptr;
    // Cleared ahead of the early return, so releasing any button ends the press, and ahead of the
    // click handlers, which start with no press pending.
    pressedNode_ = nullptr;
    pressedEmpty_ = false;
    if (button != MouseButton::Left || !(clickedNode || clickedEmpty)) return;
    if (clicked && clicked->onClick)
        clicked->onClick(*clicked);
    else if (onClick)
        onClick();
}

// The getters and setters hold `this`, so a property must not be used after the viewport is gone.
// Setting a value asks for no repaint, and an unknown path gives an empty property.
FloatProperty Viewport3D::floatProperty(std::string_view path) {
    if (path == "Position.X")
        return {[this] { return offsetX_; }, [this](float v) { offsetX_ = v; }};
    if (path == "RotationCenter.X")
        return {[this] { return rotationCenterX_; }, [this](float v) { rotationCenterX_ = v; }};
    return {};
}

}  // namespace engine
