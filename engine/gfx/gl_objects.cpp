#include "engine/gfx/gl_objects.h"

#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::gl {

namespace {

inline void deleteShader(GLuint id) {
    glDeleteShader(id);
}
using Shader = Handle<deleteShader>;

// Every shader is written in what GLSL 3.30 and GLSL ES 3.00 share; the line in front names
// the one the context speaks.
#ifdef __EMSCRIPTEN__
constexpr const char* kVersion =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
constexpr const char* kVersion = "#version 330 core\n";
#endif

Shader compile(GLenum type, const char* source) {
    Shader shader(glCreateShader(type));
    const char* parts[] = {kVersion, source};
    glShaderSource(shader.id(), 2, parts, nullptr);
    glCompileShader(shader.id());
    GLint ok = 0;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader.id(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader failed to compile: ") + log);
    }
    return shader;
}

}  // namespace

Buffer makeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}

VertexArray makeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}

Texture makeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Texture(id);
}

Framebuffer makeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}

Renderbuffer makeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Renderbuffer(id);
}

Program makeProgram(const char* vertexSource, const char* fragmentSource) {
    // Owned, so a fragment shader that fails does not leak the vertex shader compiled before it.
    const Shader vs = compile(GL_VERTEX_SHADER, vertexSource);
    const Shader fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    Program program(glCreateProgram());
    glAttachShader(program.id(), vs.id());
    glAttachShader(program.id(), fs.id());
    glLinkProgram(program.id());
    GLint ok = 0;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program.id(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader program failed to link: ") + log);
    }
    // Detached, the shaders go with their handles below: attached, the driver would keep each
    // one's compiled form for the program's life, though only the linked program is drawn with.
    glDetachShader(program.id(), vs.id());
    glDetachShader(program.id(), fs.id());
    return program;
}

void releaseCompiler() {
#ifndef __EMSCRIPTEN__  // a browser's compiler is its own to keep
    glReleaseShaderCompiler();
#endif
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

GLint uniform(const Program& program, const char* name) {
    return glGetUniformLocation(program.id(), name);
}

}  // namespace engine::gl
