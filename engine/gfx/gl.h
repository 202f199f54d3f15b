#pragma once

// OpenGL 3.3 core entry points. The GL library of the system exports them all, so no loader is
// needed; this header is the only place that includes GL.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
