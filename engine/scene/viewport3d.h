#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/anim/animation_host.h"
#include "engine/scene/camera.h"
#include "engine/scene/dissolve_effect.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace engine {

// Where a pointer ray meets the scene.
struct Hit {
    Node* node = nullptr;
    float distance = 0.0f;  // along the world ray from the eye
};

// The 3D viewport: it owns the scene's top-level nodes, draws them through the selected camera
// or through its own design camera, and routes the pointer into the scene.
class Viewport3D : public AnimationHost, private SceneObserver {
  public:
    explicit Viewport3D(std::string name = "Viewport3D");
    ~Viewport3D() override;

    const std::string& name() const { return scene_.name(); }
    // The top-level nodes are children of this root; it draws nothing itself.
    Node& scene() { return scene_; }
    const Node& scene() const { return scene_; }

    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);

    std::uint32_t color = 0xFF000000u;  // background
    Camera* camera = nullptr;
    bool usingDesignCamera() const { return usingDesignCamera_; }
    void setUsingDesignCamera(bool on);
    // Through the selected camera, or the design camera: a pivot turned -20 degrees about x at
    // the origin, carrying a camera 20 units back that looks at the origin with 45 degrees.
    View currentView() const;
    // The same camera seen in a view of another size.
    View viewFor(int width, int height) const;

    DissolveEffect& dissolve() { return dissolve_; }
    const DissolveEffect& dissolve() const { return dissolve_; }

    // One frame of the game, after each timer event: the traversal in the drawing order hands
    // each drawn node to `renderer` and runs its render callback right after it (contacts, the
    // bonus spin). Nothing is shown; the null renderer is the usual choice.
    void runFrame(Renderer& renderer);
    // The picture of what the latest frame left: the scene with no render callbacks, so drawing
    // never changes the game, then whatever `overlays` draws on top, before the picture is
    // finished (so the dissolve covers both).
    void paint(Renderer& renderer, const std::function<void()>& overlays = {});
    FrameSetup frameSetup() const;

    // Something drawn changed since the last paint.
    bool needsPaint() const { return needsPaint_ && updating_ == 0; }
    void invalidate() { needsPaint_ = true; }
    void beginUpdate() { ++updating_; }
    void endUpdate() {
        if (updating_ > 0) --updating_;
    }

    // Pointer input in window pixels.
    void pointerDown(float x, float y, MouseButton button, ShiftState shift);
    void pointerMove(float x, float y, ShiftState shift);
    void pointerUp(float x, float y, MouseButton button, ShiftState shift);
    std::optional<Hit> hitTest(float x, float y);
    Node* captured() const { return captured_; }
    // The event `node`'s handlers get for the pointer at (x, y) of a view `width` × `height`
    // pixels large: the ray from the eye through that point, in the node's frame. A replay
    // rebuilds the event a pointer made, in the view it was made in.
    PointerEvent eventFor(Node& node, float x, float y, int width, int height, MouseButton button,
                          ShiftState shift) const;

    std::function<void()> onClick;  // a click on empty space

    // "Position.X" and "RotationCenter.X" exist so animations can serve as plain timers.
    FloatProperty floatProperty(std::string_view path) override;

  private:
    void sceneChanged() override { needsPaint_ = true; }
    PointerEvent eventFor(Node& node, float x, float y, MouseButton button, ShiftState shift) const;

    Node scene_;
    int width_ = 640;
    int height_ = 360;
    bool usingDesignCamera_ = false;
    DissolveEffect dissolve_;
    bool needsPaint_ = true;
    int updating_ = 0;

    Node* captured_ = nullptr;
    Node* pressedNode_ = nullptr;
    bool pressedEmpty_ = false;
    float offsetX_ = 0.0f;
    float rotationCenterX_ = 0.0f;
};

}  // namespace engine
