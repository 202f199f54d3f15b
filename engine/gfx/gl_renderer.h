#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/gfx/gl_objects.h"
#include "engine/media/picture.h"
#include "engine/scene/material.h"
#include "engine/scene/renderer.h"

namespace engine {

namespace ui {
class Canvas;
}
class GlCanvas;

// Draws the scene with OpenGL 3.3 core into a multisampled frame, then shows it in the current
// draw framebuffer (the window's, unless told otherwise), through the dissolve when it is on.
// Needs a current GL context for its whole life.
class GlRenderer final : public Renderer {
  public:
    explicit GlRenderer(int samples = 4);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void beginFrame(const FrameSetup& frame) override;
    void draw(const DrawItem& item) override;
    void endFrame(const DissolveEffect& effect) override;

    // Where the 2D overlays are drawn, in window pixels over the 3D picture, so the dissolve in
    // endFrame covers them too. Valid between beginFrame and endFrame, after the frame's 3D
    // draws: renderer.beginFrame(...); 3D draws; ui::paint(root, renderer.canvas(), measurer);
    // renderer.endFrame(effect). A 3D draw after overlays still works (the renderer switches
    // back), and lands over them.
    ui::Canvas& canvas();

    int samples() const { return samples_; }
    // The last finished frame, read back from the window's framebuffer before it is presented.
    Picture readPixels() const;

  private:
    struct GpuMesh {
        std::uint64_t version = 0;
        std::size_t vertexCount = 0;
        gl::VertexArray vao;
        gl::Buffer vertices;
        gl::Buffer indices;
        struct Range {
            std::size_t first, count;
        };
        std::vector<Range> parts;
        std::uint64_t lastUsedFrame = 0;
    };
    struct GpuTexture {
        gl::Texture texture;
        std::uint64_t lastUsedFrame = 0;
    };

    void ensureTargets(int width, int height);
    void apply3dState();
    GpuMesh& meshFor(const Shape3D& shape);
    GLuint textureFor(const Picture& picture);
    void applyMaterial(const Material* material, std::optional<std::uint32_t> lineColor);
    void forgetUnused();

    int samples_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t frameNumber_ = 0;
    GLint outputFramebuffer_ = 0;

    gl::Program sceneProgram_;
    // Where the per-draw settings of the scene program go, looked up once.
    struct SceneUniforms {
        GLint model, normalMatrix, opacity, mode, hasTexture, flatColor;
        GLint diffuse, ambient, emissive, specular, shininess;
    } uniforms_{};
    gl::Program compositeProgram_;
    gl::VertexArray emptyVao_;
    gl::Framebuffer sceneFbo_;  // what the scene is drawn into (multisampled when asked)
    gl::Renderbuffer sceneColor_;
    gl::Renderbuffer sceneDepth_;
    gl::Framebuffer resolveFbo_;  // the frame as a texture, for the dissolve
    gl::Texture resolveColor_;

    std::unique_ptr<GlCanvas> canvas_;

    std::unordered_map<const Shape3D*, GpuMesh> meshes_;
    std::unordered_map<const Picture*, GpuTexture> textures_;
};

}  // namespace engine
