#pragma once

namespace engine::shaders {

// Meshes in world space, lit at the vertices with the classic emissive, ambient, diffuse and
// specular terms, as fixed-function lighting did: on a software renderer per-pixel lighting
// costs two thirds of a frame. Planes are two-sided, so the normal is turned towards the eye.
inline constexpr const char* kSceneVertex = R"(#version 330 core
const int MaxLights = 4;
const int Lit = 0;
const int Directional = 0, Point = 1, Spot = 2;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat3 normalMatrix;
uniform int mode;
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
out vec2 uv;
out vec3 tinted;     // multiplied by the picture
out vec3 highlight;  // added on top
void main() {
    vec4 world = model * vec4(inPosition, 1.0);
    uv = inUv;
    gl_Position = viewProjection * world;
    tinted = vec3(0.0);
    highlight = vec3(0.0);
    if (mode != Lit) return;
    vec3 toEye = normalize(eye - world.xyz);
    vec3 n = normalize(normalMatrix * inNormal);
    if (dot(n, toEye) < 0.0) n = -n;
    // The picture tints the glow as well as the lit terms, so a level's light colour, given as
    // ambient and emissive, tints the tunnel's picture instead of washing it out. The ambient
    // colour is lit by the classic global ambient light of 0.2.
    tinted = emissive.rgb + 0.2 * ambient.rgb;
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
}
)";

inline constexpr const char* kSceneFragment = R"(#version 330 core
const int Lit = 0, Flat = 1, Textured = 2;
in vec2 uv;
in vec3 tinted;
in vec3 highlight;
uniform int mode;
uniform vec4 diffuse;
uniform vec4 flatColor;
uniform bool hasTexture;
uniform sampler2D picture;
uniform float opacity;
out vec4 fragment;
void main() {
    vec4 texel = hasTexture ? texture(picture, uv) : vec4(1.0);
    if (mode == Flat) { fragment = vec4(flatColor.rgb, flatColor.a * opacity); return; }
    if (mode == Textured) { fragment = vec4(texel.rgb, texel.a * opacity); return; }
    vec3 colour = min(tinted * texel.rgb + highlight, vec3(1.0));
    fragment = vec4(colour, diffuse.a * texel.a * opacity);
}
)";

// A full-screen triangle that shows the frame, dissolved into the target picture where the
// per-pixel pattern falls below the progress.
inline constexpr const char* kCompositeVertex = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kCompositeFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D frame;
uniform sampler2D target;
uniform float progress;     // 0 to 100
uniform float randomStart;  // fixes the pattern
out vec4 fragment;
float pattern(vec2 pixel) {
    return fract(sin(dot(pixel + randomStart * 97.0, vec2(12.9898, 78.233))) * 43758.5453);
}
void main() {
    bool showTarget = pattern(floor(gl_FragCoord.xy)) * 100.0 < progress;
    // The frame's rows are stored bottom-up like every GL target; the picture's top-down.
    fragment = showTarget ? texture(target, vec2(uv.x, 1.0 - uv.y)) : texture(frame, uv);
}
)";

}  // namespace engine::shaders
