#pragma once

namespace engine::shaders {

// The 2D overlays. Every quad the canvas draws has the same vertex layout and vertex shader;
// the fragment shader is compiled once per quad mode (quad_mode.h), with KIND, FILL and
// OUTLINE defined in front of it. One program per kind rather than one that branches:
// Mesa's software rasteriser runs every side of a branch, even one that every pixel of a draw
// takes alike, so a program that can draw anything costs per pixel what drawing everything
// would (measured: twice the overlays' work on the level selection screen). Positions are
// window pixels, y down.
inline constexpr const char* kCanvasVertex = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inTexel;
layout(location = 2) in vec4 inBox;
layout(location = 3) in vec4 inGradient;
layout(location = 4) in vec3 inShape;
layout(location = 5) in vec4 inClip;
layout(location = 6) in uint inColor0;
layout(location = 7) in uint inColor1;
uniform vec2 frameSize;
out vec2 position;
out vec2 texel;
flat out vec4 box;
flat out vec4 gradient;
flat out vec3 shape;
flat out vec4 clip;
flat out vec4 color0;
flat out vec4 color1;
// 0xAARRGGBB to premultiplied RGBA, so gradients mix and layers composite without fringes.
vec4 premultiplied(uint argb) {
    vec4 c = vec4(uvec4(argb >> 16, argb >> 8, argb, argb >> 24) & 255u) / 255.0;
    return vec4(c.rgb * c.a, c.a);
}
void main() {
    position = inPosition;
    texel = inTexel;
    box = inBox;
    gradient = inGradient;
    shape = inShape;
    clip = inClip;
    color0 = premultiplied(inColor0);
    color1 = premultiplied(inColor1);
    gl_Position = vec4(inPosition.x / frameSize.x * 2.0 - 1.0,
                       1.0 - inPosition.y / frameSize.y * 2.0, 0.0, 1.0);
}
)";

// The mode's defines go in front of it.
//
// Clips are applied here, per pixel, rather than by the scissor: Mesa's software rasteriser
// widens a scissor box by half a pixel on its low sides when the target is multisampled.
inline constexpr const char* kCanvasFragment = R"(
#define RECT 0
#define ELLIPSE 1
#define GLYPH 2
#define LAYER 3
#define SOLID 0
#define LINEAR 1
#define RADIAL 2
in vec2 position;
in vec2 texel;
flat in vec4 box;       // the shape's rectangle: x, y, width, height
flat in vec4 gradient;  // linear: start and stop, as fractions of the box
flat in vec3 shape;     // corner radius, outline thickness, layer opacity
flat in vec4 clip;      // left, top, right, bottom
flat in vec4 color0;
flat in vec4 color1;
uniform sampler2D glyphs;  // coverage in red
uniform sampler2D layer;   // a finished group, premultiplied, its texels one per pixel
out vec4 fragment;

// The share of a pixel inside an edge `d` pixels away (negative: inside).
float coverage(float d) { return clamp(0.5 - d, 0.0, 1.0); }

#if KIND == RECT
float distanceToEdge(vec2 p, vec2 halfSize) {
    float r = min(shape.x, min(halfSize.x, halfSize.y));
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
#elif KIND == ELLIPSE
// The implicit function over the length of its gradient: exact for circles, and for ellipses
// close enough near the rim, which is all the antialiasing looks at.
float distanceToEdge(vec2 p, vec2 radii) {
    radii = max(radii, vec2(1e-4));
    vec2 n = p / radii;
    float k = length(n);
    float slope = length(n / radii);
    return slope > 0.0 ? k * (k - 1.0) / slope : -min(radii.x, radii.y);
}
#endif

#if KIND == RECT || KIND == ELLIPSE
float shapeCoverage() {
    vec2 halfSize = box.zw * 0.5;
    float d = distanceToEdge(position - box.xy - halfSize, halfSize);
#if OUTLINE
    float halfThickness = shape.y * 0.5;
    return coverage(d - halfThickness) - coverage(d + halfThickness);
#else
    return coverage(d);
#endif
}

vec4 brush() {
#if FILL == SOLID
    return color0;
#else
    vec2 local = position - box.xy;
#if FILL == LINEAR
    vec2 start = gradient.xy * box.zw;
    vec2 along = gradient.zw * box.zw - start;
    float length2 = dot(along, along);
    float t = length2 > 0.0 ? dot(local - start, along) / length2 : 0.0;
#else
    vec2 halfSize = max(box.zw * 0.5, vec2(1e-4));
    float t = 1.0 - length((local - halfSize) / halfSize);
#endif
    return mix(color0, color1, clamp(t, 0.0, 1.0));
#endif
}
#endif

// The share of the pixel inside the clip: whole pixels are in or out, fractional edges blend.
float clipCoverage() {
    vec2 inside = clamp(min(position - clip.xy, clip.zw - position) + 0.5, 0.0, 1.0);
    return inside.x * inside.y;
}

void main() {
#if KIND == GLYPH
    fragment = color0 * texelFetch(glyphs, ivec2(texel), 0).r;
#elif KIND == LAYER
    // The texel runs down the frame from the layer's top-left corner; its rows run up.
    ivec2 at = ivec2(texel);
    fragment = texelFetch(layer, ivec2(at.x, textureSize(layer, 0).y - 1 - at.y), 0) * shape.z;
#else
    fragment = brush() * shapeCoverage();
#endif
    fragment *= clipCoverage();
}
)";

}  // namespace engine::shaders
