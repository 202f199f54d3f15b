#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/gl_objects.h"
#include "engine/gfx/scene_programs.h"
#include "engine/media/font.h"
#include "engine/media/mesh.h"
#include "engine/media/picture.h"
#include "engine/scene/material.h"
#include "engine/scene/renderer.h"

namespace engine {

namespace ui {
class Canvas;
}
class GlCanvas;

// Draws the scene with OpenGL 3.3 core into the current draw framebuffer (the window's, unless
// told otherwise): with antialiasing through a multisampled target resolved once at the end
// (from the second picture on), without it straight into the output. The dissolve is drawn last,
// over the finished frame. Needs a current GL context, with a depth buffer when drawing without
// antialiasing, for its whole life.
//
// Draws are gathered, each with its materials' values as they are when it is handed over, and
// issued when the frame's 3D part is complete, sorted for the hardware: opaque ones near to far by
// their farthest extent (so hidden pixels fail the depth test before they are shaded), then
// translucent ones far to near with blending. The drawing order that decides the game's contacts is
// the scene traversal's, not this one.
class GlRenderer final : public Renderer {
  public:
    // Whether the very first picture skips the multisampled target: a game's first picture
    // (its intro's black screen) comes sooner when nothing is compiled for the resolve before
    // it; a screenshot wants the same pixels whichever picture it is.
    enum class FirstPicture : bool { LikeAnyOther, StraightToWindow };

    explicit GlRenderer(int samples = 4, FirstPicture first = FirstPicture::LikeAnyOther);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void beginFrame(const FrameSetup& frame) override;
    void draw(const DrawItem& item) override;
    void endFrame(const DissolveEffect& effect) override;

    // Where the 2D overlays are drawn, in window pixels over the 3D picture, so the dissolve in
    // endFrame covers them too. Valid between beginFrame and endFrame, after the frame's 3D
    // draws: renderer.beginFrame(...); 3D draws; ui::paint(root, renderer.canvas(), measurer);
    // renderer.endFrame(effect). A 3D draw after overlays still works, and lands over them.
    ui::Canvas& canvas();

    // The overlays' text looks fonts up in `finder`'s configuration instead of loading its own.
    void shareFonts(FontFinder finder);

    int samples() const { return samples_; }
    // Antialiasing samples per pixel from the next frame on (0: none), as many as the driver
    // allows.
    void setSamples(int samples);
    // The last finished frame, read back from the window's framebuffer before it is presented.
    Picture readPixels() const;

  private:
    struct GpuMesh {
        std::uint64_t version = 0;
        gl::VertexArray vao;
        gl::Buffer vertices;
        gl::Buffer indices;
        struct Range {
            std::size_t first, count;
        };
        std::vector<Range> parts;
        GLenum primitive = GL_TRIANGLES;
        bool closed = false;
        Vec3 low{0.0f}, high{0.0f};  // the mesh's bounds in its own frame
    };
    struct GpuTexture {
        gl::Texture texture;
        bool translucent = false;  // some pixel is not fully opaque
    };
    // How one part of a mesh is drawn: the program, and the material's values as they were
    // when the draw was handed over.
    struct Look {
        SurfaceKind kind = SurfaceKind::Flat;
        std::uint32_t flatColor = 0xFFFFFFFFu;  // no material: drawn plain white
        std::uint32_t diffuse = 0, ambient = 0, emissive = 0, specular = 0;
        float shininess = 0.0f;
        GLuint texture = 0;  // none when 0
        bool translucent = false;
    };
    struct Pending {
        GpuMesh* mesh;
        Mat4 model;
        float opacity;
        std::array<Look, 3> looks;  // by part: a mesh has one per material slot at most
        bool translucent;
        float distance;  // opaque: to the farthest corner; translucent: to the centre
    };

    static int supportedSamples(int wanted);
    void ensureTargets(int width, int height);
    GpuMesh& meshFor(const Shape3D& shape);
    GpuMesh& upload(GpuMesh& gpu, const Mesh& mesh, std::uint64_t version);
    GpuTexture& textureFor(const Picture& picture);
    Look lookOf(const Material* material, std::optional<std::uint32_t> lineColor);
    void flushDraws();
    void issue(const Pending& draw);
    void setCulling(bool on);
    void drawDissolve(const DissolveEffect& effect);
    std::size_t programsBuilt() const;

    int samples_;
    FirstPicture first_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t frameNumber_ = 0;
    FrameSetup frame_;
    bool localLights_ = false;  // the frame has a light that is not directional
    GLuint outputFramebuffer_ = 0;
    GLuint target_ = 0;           // where the 3D scene and the overlays are drawn
    bool multisampling_ = false;  // this frame goes through the multisampled target
    std::vector<Pending> pending_;
    std::optional<bool> culling_;  // as last set, within a flush

    ScenePrograms programs_;
    std::optional<gl::Program> dissolveProgram_;  // compiled for the first dissolve
    std::size_t programsAtRelease_ = 0;  // how many were built when the compiler was last released
    gl::VertexArray emptyVao_;
    gl::Framebuffer sceneFbo_;  // the multisampled target, when antialiasing
    gl::Renderbuffer sceneColor_;
    gl::Renderbuffer sceneDepth_;

    std::unique_ptr<GlCanvas> canvas_;

    // Keyed by the shapes' and pictures' ids, which are never reused. The game makes its shapes
    // and pictures once (a level's obstacles and bonuses are proxies of shapes made with the
    // scene), so what is uploaded stays until the renderer goes.
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuMesh> localLightMeshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace engine
