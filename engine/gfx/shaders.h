#pragma once

namespace engine::shaders {

// The 3D scene, compiled once per kind of material with LIT and TEXTURED defined in front (see
// scene_programs.h): Mesa's software rasteriser runs every side of a branch, so one program
// that could draw any material would make a flat colour pay for a texture fetch and lighting.
//
// Meshes in world space, lit at the vertices with the classic emissive, ambient, diffuse and
// specular terms, as fixed-function lighting did: on a software renderer per-pixel lighting
// costs 1.3 to 1.6 times as much and, under the directional lights the game uses, shows the
// same. Planes are two-sided, so the normal is turned towards the eye.
inline constexpr const char* kSceneVertex = R"(
const int MaxLights = 4;
const int Directional = 0, Point = 1, Spot = 2;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
uniform mat4 model;
uniform mat4 viewProjection;
#if TEXTURED
out vec2 uv;
#endif
#if LIT
uniform mat3 normalMatrix;
uniform vec4 diffuse;
uniform vec4 ambient;
uniform vec4 emissive;
uniform vec4 specular;
uniform float shininess;
uniform vec3 eye;
uniform int lightCount;
uniform int lightType[MaxLights];
uniform vec3 lightPosition[MaxLights];
uniform vec3 lightDirection[MaxLights];
uniform vec3 lightColor[MaxLights];
uniform float lightCosCutOff[MaxLights];
out vec3 tinted;     // multiplied by the picture
out vec3 highlight;  // added on top
#endif
void main() {
    vec4 world = model * vec4(inPosition, 1.0);
    gl_Position = viewProjection * world;
#if TEXTURED
    uv = inUv;
#endif
#if LIT
    vec3 toEye = normalize(eye - world.xyz);
    vec3 n = normalize(normalMatrix * inNormal);
    if (dot(n, toEye) < 0.0) n = -n;
    // The picture tints the glow as well as the lit terms, so a level's light colour, given as
    // ambient and emissive, tints the tunnel's picture instead of washing it out. The ambient
    // colour is lit by the classic global ambient light of 0.2.
    tinted = emissive.rgb + 0.2 * ambient.rgb;
    highlight = vec3(0.0);
    for (int i = 0; i < MaxLights; ++i) {
        if (i >= lightCount) break;
        vec3 toLight = lightType[i] == Directional ? -lightDirection[i]
                                                   : normalize(lightPosition[i] - world.xyz);
        if (lightType[i] == Spot && dot(-toLight, lightDirection[i]) < lightCosCutOff[i]) continue;
        float lambert = max(dot(n, toLight), 0.0);
        tinted += diffuse.rgb * lambert * lightColor[i];
        if (lambert > 0.0) {
            vec3 halfway = normalize(toLight + toEye);
            highlight += specular.rgb * pow(max(dot(n, halfway), 0.0), shininess) * lightColor[i];
        }
    }
#endif
}
)";

inline constexpr const char* kSceneFragment = R"(
uniform float opacity;
#if TEXTURED
in vec2 uv;
uniform sampler2D picture;
#endif
#if LIT
in vec3 tinted;
in vec3 highlight;
uniform vec4 diffuse;
#elif !TEXTURED
uniform vec4 flatColor;
#endif
out vec4 fragment;
void main() {
#if TEXTURED
    vec4 texel = texture(picture, uv);
#else
    const vec4 texel = vec4(1.0);
#endif
#if LIT
    fragment = vec4(min(tinted * texel.rgb + highlight, vec3(1.0)), diffuse.a * texel.a * opacity);
#elif TEXTURED
    fragment = vec4(texel.rgb, texel.a * opacity);
#else
    fragment = vec4(flatColor.rgb, flatColor.a * opacity);
#endif
}
)";

// A full-screen triangle that puts the target picture over the finished frame where the
// per-pixel pattern falls below the progress, and leaves the frame alone elsewhere: the frame
// is never copied, only the pixels that change are written.
inline constexpr const char* kDissolveVertex = R"(
out vec2 uv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kDissolveFragment = R"(
in vec2 uv;
uniform sampler2D target;
uniform float progress;     // 0 to 100
uniform float randomStart;  // fixes the pattern
out vec4 fragment;
float pattern(vec2 pixel) {
    return fract(sin(dot(pixel + randomStart * 97.0, vec2(12.9898, 78.233))) * 43758.5453);
}
void main() {
    if (!(pattern(floor(gl_FragCoord.xy)) * 100.0 < progress)) discard;
    // The picture's rows are stored top-down, the frame's bottom-up like every GL target.
    fragment = texture(target, vec2(uv.x, 1.0 - uv.y));
}
)";

}  // namespace engine::shaders
