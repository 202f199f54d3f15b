#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"

namespace engine {

class Node;
class Shape3D;
class DissolveEffect;

struct LightInfo {
    LightType type = LightType::Point;
    Vec3 position{0.0f};               // world
    Vec3 direction{0.0f, 0.0f, 1.0f};  // world, unit
    std::uint32_t color = 0xFFFFFFFFu;
    float spotCutOff = 180.0f;
};

struct FrameSetup {
    int width = 0;  // pixels
    int height = 0;
    std::uint32_t background = 0xFF000000u;
    View view;
    std::vector<LightInfo> lights;
};

// One shape to draw: `geometry` gives the mesh and materials (a proxy's source), `model` maps
// the mesh into the world (absolute transform, stretched by the size where the mesh is unit).
struct DrawItem {
    const Node* node = nullptr;
    const Shape3D* geometry = nullptr;
    Mat4 model{1.0f};
    float opacity = 1.0f;
};

// Where the traversal hands what it draws. The game uses OpenGL; tests and the headless driver
// use the null renderer, so the drawing order and the render callbacks run without a window.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const FrameSetup& frame) = 0;
    virtual void draw(const DrawItem& item) = 0;
    virtual void endFrame(const DissolveEffect& effect) = 0;
};

class NullRenderer final : public Renderer {
  public:
    void beginFrame(const FrameSetup&) override {}
    void draw(const DrawItem&) override {}
    void endFrame(const DissolveEffect&) override {}
};

// Counts the frames (or pictures) it is handed, and draws nothing: for measuring and tests.
class CountingRenderer final : public Renderer {
  public:
    long frames = 0;
    void beginFrame(const FrameSetup&) override { ++frames; }
    void draw(const DrawItem&) override {}
    void endFrame(const DissolveEffect&) override {}
};

// Handed to render callbacks with the node being drawn.
struct RenderContext {
    Renderer& renderer;
    const FrameSetup& frame;
};

}  // namespace engine
