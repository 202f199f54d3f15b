/*
 * Compiles a GL program for a surface kind when it is first needed and keeps its uniform locations
 * with it. use makes that program current and uploads the camera and lights through setFrame when
 * the frame number differs from the one last set; otherwise it relies on GL keeping uniform values
 * in each program. The number must therefore change whenever the frame setup does. Model and
 * material values are not set here, only located for the caller.
 */
#include "engine/gfx/scene_programs.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/gfx/color.h"
#include "engine/gfx/shaders.h"

namespace engine {

namespace {

bool lit(SurfaceKind kind) {
    return kind == SurfaceKind::Lit || kind == SurfaceKind::LitTextured;
}
bool textured(SurfaceKind kind) {
    return kind == SurfaceKind::Textured || kind == SurfaceKind::LitTextured;
}

// Puts the switches ahead of the shared shader text, where its conditions can see them: Textured
// gives LIT 0 and TEXTURED 1. The body must not hold a #version line, which GLSL wants before any
// such define.
std::string source(SurfaceKind kind, const char* body) {
    return std::string("#define LIT ") + (lit(kind) ? "1" : "0") + "\n#define TEXTURED " +
           (textured(kind) ? "1" : "0") + "\n" + body;
}

void setFrame(ScenePrograms::Program& p, const FrameSetup& frame) {
    const Mat4 viewProjection = frame.view.projectionMatrix() * frame.view.viewMatrix();
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (p.lightCount < 0) return;  // an unlit program
    glUniform3fv(p.eye, 1, glm::value_ptr(frame.view.eye()));
    // Lights past kMaxLights are ignored, since the location arrays have no entries for them.
    const int count = std::min(static_cast<int>(frame.lights.size()), ScenePrograms::kMaxLights);
    glUniform1i(p.lightCount, count);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const LightInfo& light = frame.lights[i];
        glUniform1i(p.lightType[i], static_cast<int>(light.type));
        glUniform3fv(p.lightPosition[i], 1, glm::value_ptr(light.position));
        glUniform3fv(p.lightDirection[i], 1, glm::value_ptr(light.direction));
        glUniform3fv(p.lightColor[i], 1, glm::value_ptr(Vec3(colorOf(light.color))));
        // The cosine rises again past 180 degrees: 300 would give 0.5, the same as 60. The cap
        // holds it at -1, the lowest cosine there is.
        glUniform1f(p.lightCosCutOff[i],
                    std::cos(glm::radians(std::min(light.spotCutOff, 180.0f))));
    }
}

}  // namespace

std::size_t ScenePrograms::built() const {
    return static_cast<std::size_t>(std::count_if(programs_.begin(), programs_.end(),
                                                  [](const auto& p) { return p.has_value(); }));
}

ScenePrograms::Program& ScenePrograms::compiled(SurfaceKind kind) {
    auto& slot = programs_[static_cast<std::size_t>(kind)];
    if (slot) return *slot;
    Program p{};
    p.program = gl::makeProgram(source(kind, shaders::kSceneVertex).c_str(),
                                source(kind, shaders::kSceneFragment).c_str());
    auto at = [&](const std::string& name) { return gl::uniform(p.program, name.c_str()); };
    p.model = at("model");
    p.normalMatrix = at("normalMatrix");
    p.opacity = at("opacity");
    p.flatColor = at("flatColor");
    p.diffuse = at("diffuse");
    p.ambient = at("ambient");
    p.emissive = at("emissive");
    p.specular = at("specular");
    p.shininess = at("shininess");
    p.viewProjection = at("viewProjection");
    p.eye = at("eye");
    p.lightCount = at("lightCount");
    for (std::size_t i = 0; i < kMaxLights; ++i) {
        // Each array element has its own location, asked for by a name such as lightColor[2].
        const std::string index = "[" + std::to_string(i) + "]";
        p.lightType[i] = at("lightType" + index);
        p.lightPosition[i] = at("lightPosition" + index);
        p.lightDirection[i] = at("lightDirection" + index);
        p.lightColor[i] = at("lightColor" + index);
        p.lightCosCutOff[i] = at("lightCosCutOff" + index);
    }
    // glUniform1i acts on the current program, so this one is made current first. The picture unit
    // stays 0 from then on and needs no setting per frame.
    glUseProgram(p.program.id());
    glUniform1i(at("picture"), 0);
    // Stored last, so if a step above throws, the slot stays empty, built does not count it and
    // the next use tries again.
    slot = std::move(p);
    return *slot;
}

ScenePrograms::Program& ScenePrograms::use(SurfaceKind kind, const FrameSetup& frame,
                                           std::uint64_t frameNumber) {
    Program& p = compiled(kind);
    glUseProgram(p.program.id());
    if (p.frameSet != frameNumber) {
        setFrame(p, frame);
        p.frameSet = frameNumber;
    }
    return p;
}

}  // namespace engine
