#include "engine/gfx/gl_renderer.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/gfx/color.h"
#include "engine/gfx/gl_canvas.h"
#include "engine/gfx/shaders.h"
#include "engine/scene/dissolve_effect.h"
#include "engine/scene/shapes.h"

namespace engine {

namespace {

void setColor(GLint location, std::uint32_t argb) {
    glUniform4fv(location, 1, glm::value_ptr(colorOf(argb)));
}

bool opaqueColor(std::uint32_t argb) {
    return (argb >> 24) == 0xFF;
}

// The distance from the eye to the farthest corner of the mesh's box as drawn.
float farthestCorner(const Mat4& model, Vec3 low, Vec3 high, Vec3 eye) {
    float farthest = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y,
                          (i & 4) ? high.z : low.z};
        farthest = std::max(farthest, glm::length(Vec3(model * Vec4(corner, 1.0f)) - eye));
    }
    return farthest;
}

}  // namespace

GlRenderer::GlRenderer(int samples, FirstPicture first)
    : samples_(samples),
      first_(first),
      emptyVao_(gl::makeVertexArray()),
      canvas_(std::make_unique<GlCanvas>()) {
    samples_ = supportedSamples(samples);
    // The overlays go over the finished 3D picture.
    canvas_->beforeDrawing = [this] { flushDraws(); };
}

GlRenderer::~GlRenderer() = default;

int GlRenderer::supportedSamples(int wanted) {
    if (wanted <= 0) return 0;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::min(wanted, static_cast<int>(most));
}

void GlRenderer::setSamples(int samples) {
    samples = supportedSamples(samples);
    if (samples == samples_) return;
    samples_ = samples;
    // Made again at the next frame that needs it; without antialiasing its memory goes now.
    sceneFbo_ = {};
    sceneColor_ = {};
    sceneDepth_ = {};
}

void GlRenderer::shareFonts(FontFinder finder) {
    canvas_->shareFonts(std::move(finder));
}

void GlRenderer::ensureTargets(int width, int height) {
    if (width == width_ && height == height_ && (sceneFbo_ || !multisampling_)) return;
    width_ = width;
    height_ = height;
    if (!multisampling_) return;  // the output itself is the target

    sceneFbo_ = gl::makeFramebuffer();
    sceneColor_ = gl::makeRenderbuffer();
    sceneDepth_ = gl::makeRenderbuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_.id());
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              sceneColor_.id());
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width,
                                     height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              sceneDepth_.id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver refused the frame's render target");
}

ui::Canvas& GlRenderer::canvas() {
    return *canvas_;
}

void GlRenderer::beginFrame(const FrameSetup& frame) {
    canvas_->end();  // a frame never ended must not carry its open groups into this one
    // Programs made for the picture before: the compiler is released now that it is shown,
    // rather than held through play (a picture seldom needs a program the one before did not).
    if (programsBuilt() != programsAtRelease_) {
        gl::releaseCompiler();
        programsAtRelease_ = programsBuilt();
    }
    ++frameNumber_;
    frame_ = frame;
    localLights_ = std::any_of(frame.lights.begin(), frame.lights.end(),
                               [](const LightInfo& l) { return l.type != LightType::Directional; });
    pending_.clear();
    GLint output = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    outputFramebuffer_ = static_cast<GLuint>(output);
    // Bringing up the multisampled target and its resolve costs a software driver a tenth of a
    // second of compiling, better spent after the window has shown something.
    multisampling_ = samples_ > 0 && (frameNumber_ > 1 || first_ == FirstPicture::LikeAnyOther);
    ensureTargets(std::max(frame.width, 1), std::max(frame.height, 1));
    target_ = multisampling_ ? sceneFbo_.id() : outputFramebuffer_;
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width_, height_);
    const Vec4 background = colorOf(frame.background);
    glClearColor(background.x, background.y, background.z, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    canvas_->begin(target_, width_, height_);
}

GlRenderer::GpuMesh& GlRenderer::upload(GpuMesh& gpu, const Mesh& mesh, std::uint64_t version) {
    gpu.version = version;
    gpu.vao = gl::makeVertexArray();
    gpu.vertices = gl::makeBuffer();
    gpu.indices = gl::makeBuffer();
    gpu.primitive = mesh.primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES;
    gpu.closed = mesh.closed;
    gpu.parts.clear();
    gpu.low = gpu.high = mesh.vertices.empty() ? Vec3(0.0f) : mesh.vertices.front().position;
    for (const Vertex& v : mesh.vertices) {
        gpu.low = glm::min(gpu.low, v.position);
        gpu.high = glm::max(gpu.high, v.position);
    }
    std::vector<std::uint32_t> indices;
    for (const MeshPart& part : mesh.parts) {
        gpu.parts.push_back({indices.size(), part.indices.size()});
        indices.insert(indices.end(), part.indices.begin(), part.indices.end());
    }
    glBindVertexArray(gpu.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    return gpu;
}

GlRenderer::GpuMesh& GlRenderer::meshFor(const Shape3D& shape) {
    // Under a point or spot light a shape may need its finer mesh for the lighting to show.
    if (localLights_) {
        if (const Mesh* fine = shape.meshForLocalLights()) {
            GpuMesh& gpu = localLightMeshes_[shape.id()];
            return gpu.vao ? gpu : upload(gpu, *fine, 1);
        }
    }
    const Mesh& mesh = shape.mesh();
    GpuMesh& gpu = meshes_[shape.id()];
    if (gpu.vao && gpu.version == shape.meshVersion()) return gpu;
    return upload(gpu, mesh, shape.meshVersion());
}

GlRenderer::GpuTexture& GlRenderer::textureFor(const Picture& picture) {
    GpuTexture& gpu = textures_[picture.id()];
    if (gpu.texture) return gpu;
    gpu.texture = gl::makeTexture();
    for (std::size_t i = 3; i < picture.rgba.size() && !gpu.translucent; i += 4)
        gpu.translucent = picture.rgba[i] != 0xFF;
    glBindTexture(GL_TEXTURE_2D, gpu.texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 of the picture is its top and lands at v = 0, as the meshes map it. The mip levels
    // are made here rather than by glGenerateMipmap: a software driver compiles a blit program
    // for that on first use, a tenth of a second before the first picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    const Picture* above = &picture;
    Picture level;
    for (int l = 1; above->width > 1 || above->height > 1; ++l) {
        level = halved(*above);
        glTexImage2D(GL_TEXTURE_2D, l, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.rgba.data());
        above = &level;
    }
    // One mip level per fetch: blending two levels doubles a software renderer's texture work
    // for a difference nobody sees on the game's pictures.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return gpu;
}

GlRenderer::Look GlRenderer::lookOf(const Material* material,
                                    std::optional<std::uint32_t> lineColor) {
    Look look;
    const Picture* picture = nullptr;
    if (lineColor) {
        look.flatColor = *lineColor;
    } else if (material && material->kind() == Material::Kind::Lit) {
        const auto& lit = static_cast<const LitMaterial&>(*material);
        picture = lit.texture();
        look.kind = picture ? SurfaceKind::LitTextured : SurfaceKind::Lit;
        look.diffuse = lit.diffuse();
        look.ambient = lit.ambient();
        look.emissive = lit.emissive();
        look.specular = lit.specular();
        look.shininess = lit.shininess();
        look.translucent = !opaqueColor(look.diffuse);
    } else if (material && material->kind() == Material::Kind::Color) {
        look.flatColor = static_cast<const ColorMaterial&>(*material).color();
    } else if (material && material->kind() == Material::Kind::Texture) {
        picture = static_cast<const TextureMaterial&>(*material).texture();
        if (picture) look.kind = SurfaceKind::Textured;
    }
    if (look.kind == SurfaceKind::Flat) look.translucent = !opaqueColor(look.flatColor);
    if (picture) {
        const GpuTexture& texture = textureFor(*picture);
        look.texture = texture.texture.id();
        look.translucent = look.translucent || texture.translucent;
    }
    return look;
}

void GlRenderer::draw(const DrawItem& item) {
    if (canvas_->drawing()) canvas_->pause();  // a 3D draw after overlays lands over them
    const Shape3D& shape = *item.geometry;
    GpuMesh& gpu = meshFor(shape);
    Pending p{&gpu, item.model, item.opacity, {}, item.opacity < 1.0f, 0.0f};
    const Mesh& mesh = shape.mesh();
    for (std::size_t i = 0; i < mesh.parts.size() && i < p.looks.size(); ++i) {
        p.looks[i] = lookOf(shape.material(mesh.parts[i].slot), shape.lineColor());
        p.translucent = p.translucent || p.looks[i].translucent;
    }
    const Vec3 eye = frame_.view.eye();
    p.distance = p.translucent
                     ? glm::length(Vec3(item.model * Vec4((gpu.low + gpu.high) * 0.5f, 1.0f)) - eye)
                     : farthestCorner(item.model, gpu.low, gpu.high, eye);
    pending_.push_back(p);
}

void GlRenderer::setCulling(bool on) {
    if (culling_ == on) return;
    culling_ = on;
    if (on)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

void GlRenderer::flushDraws() {
    if (pending_.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width_, height_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Wire edges run along the surfaces they outline (the tunnel's corners, a paddle against an
    // obstacle); pushing filled faces back a hair lets the lines win those ties everywhere
    // instead of flickering in and out with the rasteriser's rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glCullFace(GL_BACK);
    culling_.reset();
    // Opaque first, near to far so hidden pixels are never shaded; then translucent ones far to
    // near, each blended over what lies behind it. Ties keep the traversal's order.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
        if (a.translucent != b.translucent) return !a.translucent;
        return a.translucent ? a.distance > b.distance : a.distance < b.distance;
    });
    bool blending = false;
    glDisable(GL_BLEND);
    for (const Pending& p : pending_) {
        if (p.translucent && !blending) {
            blending = true;
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        issue(p);
    }
    pending_.clear();
    glBindVertexArray(0);
    setCulling(false);
    glFrontFace(GL_CCW);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::issue(const Pending& p) {
    setCulling(p.mesh->closed);
    // A mirrored model turns its outward faces clockwise on the screen.
    glFrontFace(glm::determinant(glm::mat3(p.model)) < 0.0f ? GL_CW : GL_CCW);
    glBindVertexArray(p.mesh->vao.id());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.model)));
    // The finer mesh has one part, like the mesh it stands in for.
    for (std::size_t i = 0; i < p.mesh->parts.size() && i < p.looks.size(); ++i) {
        const auto& range = p.mesh->parts[i];
        if (range.count == 0) continue;
        const Look& look = p.looks[i];
        ScenePrograms::Program& program = programs_.use(look.kind, frame_, frameNumber_);
        glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(p.model));
        glUniform1f(program.opacity, p.opacity);
        const bool lit = look.kind == SurfaceKind::Lit || look.kind == SurfaceKind::LitTextured;
        if (lit) {
            glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            setColor(program.diffuse, look.diffuse);
            setColor(program.ambient, look.ambient);
            setColor(program.emissive, look.emissive);
            setColor(program.specular, look.specular);
            glUniform1f(program.shininess, look.shininess);
        } else if (look.kind == SurfaceKind::Flat) {
            setColor(program.flatColor, look.flatColor);
        }
        if (look.texture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, look.texture);
        }
        glDrawElements(p.mesh->primitive, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(range.first * sizeof(std::uint32_t)));
    }
}

void GlRenderer::endFrame(const DissolveEffect& effect) {
    flushDraws();
    canvas_->end();  // the overlays' last quads, before the frame is shown
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (multisampling_) {
        // The one resolve: the samples straight into the output.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer_);
    // At no progress the dissolve shows none of its target (no pixel's pattern is below 0): the
    // pass would shade the whole frame only to discard it, a third of a picture's cost while a
    // level's start holds the dissolve on at 0.
    if (effect.enabled && effect.target && effect.progress() > 0.0f) drawDissolve(effect);
}

std::size_t GlRenderer::programsBuilt() const {
    return programs_.built() + canvas_->programsBuilt() + (dissolveProgram_ ? 1 : 0);
}

void GlRenderer::drawDissolve(const DissolveEffect& effect) {
    if (!dissolveProgram_)
        dissolveProgram_ = gl::makeProgram(shaders::kDissolveVertex, shaders::kDissolveFragment);
    const GLuint p = dissolveProgram_->id();
    glViewport(0, 0, width_, height_);
    glUseProgram(p);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureFor(*effect.target).texture.id());
    glUniform1i(glGetUniformLocation(p, "target"), 0);
    glUniform1f(glGetUniformLocation(p, "progress"), effect.progress());
    glUniform1f(glGetUniformLocation(p, "randomStart"), effect.randomSeed);
    glBindVertexArray(emptyVao_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

Picture GlRenderer::readPixels() const {
    Picture picture(width_, height_);
    std::vector<std::uint8_t> rows(picture.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, outputFramebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL gives the bottom row first; pictures start at the top.
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(height_ - 1 - y) * stride], stride,
                    &picture.rgba[static_cast<std::size_t>(y) * stride]);
    return picture;
}

}  // namespace engine
