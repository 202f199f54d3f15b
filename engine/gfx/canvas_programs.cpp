/*
 * Builds shader programs by putting a quad mode's kind, fill and outline as defines before one
 * shared fragment source. Drawing goes through use(), which has entry() find or compile the
 * program, then binds it before setting its uniform.
 */
#include "engine/gfx/canvas_programs.h"

#include <string>
#include <utility>

#include "engine/gfx/canvas_shaders.h"
#include "engine/gfx/quad_mode.h"

namespace engine {

namespace {

std::string fragmentSource(std::uint32_t mode) {
    // The shader's #if lines compare these numbers with its own RECT to LAYER (0 to 3) and SOLID
    // to RADIAL (0 to 2), so the enums must keep matching them.
    return "#define KIND " + std::to_string(static_cast<std::uint32_t>(kindOf(mode))) +
           "\n#define FILL " + std::to_string(static_cast<std::uint32_t>(fillOf(mode))) +
           "\n#define OUTLINE " + std::to_string(outlineOf(mode) ? 1 : 0) + "\n" +
           shaders::kCanvasFragment;
}

}  // namespace

CanvasPrograms::Entry& CanvasPrograms::entry(std::uint32_t mode) {
    if (const auto it = programs_.find(mode); it != programs_.end()) return it->second;
    gl::Program program = gl::makeProgram(shaders::kCanvasVertex, fragmentSource(mode).c_str());
    // glUniform1i writes to the current program, so this one is bound first.
    glUseProgram(program.id());
    glUniform1i(gl::uniform(program, "glyphs"), 0);
    glUniform1i(gl::uniform(program, "layer"), 1);
    const GLint frameSize = gl::uniform(program, "frameSize");
    return programs_.emplace(mode, Entry{std::move(program), frameSize}).first->second;
}

void CanvasPrograms::use(std::uint32_t mode, Vec2 frameSize) {
    Entry& e = entry(mode);
    glUseProgram(e.program.id());
    // A new entry holds 0 by 0, so a first 1280 by 720 frame is sent, then skipped until the size
    // changes.
    if (e.frameSizeSet != frameSize) {
        glUniform2f(e.frameSize, frameSize.x, frameSize.y);
        e.frameSizeSet = frameSize;
    }
}

}  // namespace engine
