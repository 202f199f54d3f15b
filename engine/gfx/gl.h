#pragma once

// OpenGL 3.3 core entry points, or in a browser the same calls of OpenGL ES 3.0 (WebGL2). The
// GL library of the system exports them all, so no loader is needed; this header is the only
// place that includes GL.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
