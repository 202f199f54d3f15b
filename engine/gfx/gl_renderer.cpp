#include "engine/gfx/gl_renderer.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include "engine/gfx/gl_canvas.h"
#include "engine/gfx/shaders.h"
#include "engine/scene/dissolve_effect.h"
#include "engine/scene/shapes.h"

namespace engine {

namespace {

constexpr int kMaxLights = 4;  // the game never lights a frame with more than one
// Caches of meshes and pictures not drawn for this many frames are freed: the node that owned
// them may be gone and its address reused.
constexpr std::uint64_t kForgetAfterFrames = 600;

Vec4 toVec4(std::uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
}

void setColor(GLint location, std::uint32_t argb) {
    glUniform4fv(location, 1, glm::value_ptr(toVec4(argb)));
}

}  // namespace

GlRenderer::GlRenderer(int samples)
    : samples_(samples),
      sceneProgram_(gl::makeProgram(shaders::kSceneVertex, shaders::kSceneFragment)),
      compositeProgram_(gl::makeProgram(shaders::kCompositeVertex, shaders::kCompositeFragment)),
      emptyVao_(gl::makeVertexArray()),
      canvas_(std::make_unique<GlCanvas>()) {
    const GLuint p = sceneProgram_.id();
    auto at = [p](const char* name) { return glGetUniformLocation(p, name); };
    uniforms_ = {at("model"),      at("normalMatrix"), at("opacity"),  at("mode"),
                 at("hasTexture"), at("flatColor"),    at("diffuse"),  at("ambient"),
                 at("emissive"),   at("specular"),     at("shininess")};
    if (samples_ > 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples_ = std::min(samples_, static_cast<int>(most));
    }
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::ensureTargets(int width, int height) {
    if (width == width_ && height == height_ && sceneFbo_) return;
    width_ = width;
    height_ = height;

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

    resolveFbo_ = gl::makeFramebuffer();
    resolveColor_ = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, resolveColor_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor_.id(),
                           0);
}

void GlRenderer::apply3dState() {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // planes are seen from both sides
    // Wire edges run along the surfaces they outline (the tunnel's corners, a paddle against an
    // obstacle); pushing filled faces back a hair lets the lines win those ties everywhere
    // instead of flickering in and out with the rasteriser's rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(sceneProgram_.id());
}

ui::Canvas& GlRenderer::canvas() {
    return *canvas_;
}

void GlRenderer::beginFrame(const FrameSetup& frame) {
    canvas_->end();  // a frame never ended must not carry its open groups into this one
    ++frameNumber_;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outputFramebuffer_);
    ensureTargets(std::max(frame.width, 1), std::max(frame.height, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_.id());
    glViewport(0, 0, width_, height_);
    const Vec4 background = toVec4(frame.background);
    glClearColor(background.x, background.y, background.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    apply3dState();
    canvas_->begin(sceneFbo_.id(), width_, height_);

    const GLuint p = sceneProgram_.id();
    const Mat4 viewProjection = frame.view.projectionMatrix() * frame.view.viewMatrix();
    glUniformMatrix4fv(glGetUniformLocation(p, "viewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(glGetUniformLocation(p, "eye"), 1, glm::value_ptr(frame.view.eye()));
    const int count = std::min(static_cast<int>(frame.lights.size()), kMaxLights);
    glUniform1i(glGetUniformLocation(p, "lightCount"), count);
    for (int i = 0; i < count; ++i) {
        const LightInfo& light = frame.lights[static_cast<std::size_t>(i)];
        auto at = [&](const char* name) {
            return glGetUniformLocation(
                p, (std::string(name) + "[" + std::to_string(i) + "]").c_str());
        };
        glUniform1i(at("lightType"), static_cast<int>(light.type));
        glUniform3fv(at("lightPosition"), 1, glm::value_ptr(light.position));
        glUniform3fv(at("lightDirection"), 1, glm::value_ptr(light.direction));
        glUniform3fv(at("lightColor"), 1, glm::value_ptr(Vec3(toVec4(light.color))));
        glUniform1f(at("lightCosCutOff"),
                    std::cos(glm::radians(std::min(light.spotCutOff, 180.0f))));
    }
    glUniform1i(glGetUniformLocation(p, "picture"), 0);
}

GlRenderer::GpuMesh& GlRenderer::meshFor(const Shape3D& shape) {
    const Mesh& mesh = shape.mesh();
    GpuMesh& gpu = meshes_[&shape];
    gpu.lastUsedFrame = frameNumber_;
    if (gpu.vao && gpu.version == shape.meshVersion() && gpu.vertexCount == mesh.vertices.size())
        return gpu;

    gpu.version = shape.meshVersion();
    gpu.vertexCount = mesh.vertices.size();
    gpu.vao = gl::makeVertexArray();
    gpu.vertices = gl::makeBuffer();
    gpu.indices = gl::makeBuffer();
    gpu.parts.clear();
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
    return gpu;
}

GLuint GlRenderer::textureFor(const Picture& picture) {
    GpuTexture& gpu = textures_[&picture];
    gpu.lastUsedFrame = frameNumber_;
    if (!gpu.texture) {
        gpu.texture = gl::makeTexture();
        glBindTexture(GL_TEXTURE_2D, gpu.texture.id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Row 0 of the picture is its top and lands at v = 0, as the meshes map it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return gpu.texture.id();
}

void GlRenderer::applyMaterial(const Material* material, std::optional<std::uint32_t> lineColor) {
    enum Mode { Lit = 0, Flat = 1, Textured = 2 };
    const SceneUniforms& u = uniforms_;
    const Picture* picture = nullptr;
    int mode = Flat;
    if (lineColor) {
        setColor(u.flatColor, *lineColor);
    } else if (const auto* lit = dynamic_cast<const LitMaterial*>(material)) {
        mode = Lit;
        setColor(u.diffuse, lit->diffuse());
        setColor(u.ambient, lit->ambient());
        setColor(u.emissive, lit->emissive());
        setColor(u.specular, lit->specular());
        glUniform1f(u.shininess, lit->shininess());
        picture = lit->texture();
    } else if (const auto* flat = dynamic_cast<const ColorMaterial*>(material)) {
        setColor(u.flatColor, flat->color());
    } else if (const auto* textured = dynamic_cast<const TextureMaterial*>(material)) {
        mode = Textured;
        picture = textured->texture();
    } else {
        setColor(u.flatColor, 0xFFFFFFFFu);  // no material: drawn plain white
    }
    glUniform1i(u.mode, mode);
    glUniform1i(u.hasTexture, picture != nullptr);
    if (picture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textureFor(*picture));
    }
}

void GlRenderer::draw(const DrawItem& item) {
    if (canvas_->drawing()) {
        canvas_->pause();
        apply3dState();
    }
    const Shape3D& shape = *item.geometry;
    GpuMesh& gpu = meshFor(shape);
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(uniforms_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1f(uniforms_.opacity, item.opacity);
    glBindVertexArray(gpu.vao.id());
    const Mesh& mesh = shape.mesh();
    const GLenum primitive = mesh.primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES;
    for (std::size_t i = 0; i < gpu.parts.size(); ++i) {
        if (gpu.parts[i].count == 0) continue;
        applyMaterial(shape.material(mesh.parts[i].slot), shape.lineColor());
        glDrawElements(primitive, static_cast<GLsizei>(gpu.parts[i].count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(gpu.parts[i].first * sizeof(std::uint32_t)));
    }
}

void GlRenderer::endFrame(const DissolveEffect& effect) {
    canvas_->end();  // the overlays' last quads, before the frame is shown
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    const bool dissolving = effect.enabled && effect.target;
    if (!dissolving) {
        // Resolving the samples straight into the output is the cheapest way to show the frame.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(outputFramebuffer_));
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_.id());
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outputFramebuffer_));
        glViewport(0, 0, width_, height_);
        glDisable(GL_BLEND);
        const GLuint p = compositeProgram_.id();
        glUseProgram(p);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, resolveColor_.id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textureFor(*effect.target));
        glUniform1i(glGetUniformLocation(p, "frame"), 0);
        glUniform1i(glGetUniformLocation(p, "target"), 1);
        glUniform1f(glGetUniformLocation(p, "progress"), effect.progress());
        glUniform1f(glGetUniformLocation(p, "randomStart"), effect.randomSeed);
        glBindVertexArray(emptyVao_.id());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outputFramebuffer_));
    forgetUnused();
}

void GlRenderer::forgetUnused() {
    std::erase_if(meshes_, [&](const auto& e) {
        return frameNumber_ - e.second.lastUsedFrame > kForgetAfterFrames;
    });
    std::erase_if(textures_, [&](const auto& e) {
        return frameNumber_ - e.second.lastUsedFrame > kForgetAfterFrames;
    });
}

Picture GlRenderer::readPixels() const {
    Picture picture(width_, height_);
    std::vector<std::uint8_t> rows(picture.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(outputFramebuffer_));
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
