#pragma once

// GLSL ES 3.00 sources of the renderer's programs. Colours reach the shaders in linear space;
// scene passes write to an sRGB target, which encodes on write.
namespace engine::gl::shaders {

inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vec4 light = uLightViewProjection * world;
    vShadow = light.xyz / light.w * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform int uLit;
uniform int uShadows;
uniform float uShadowTexel;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;

float SunVisibility(float ndl) {
    if (uShadows == 0) return 1.0;
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    float bias = 0.0008 + 0.0025 * (1.0 - ndl);
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap,
                           vec3(vShadow.xy + vec2(float(x), float(y)) * uShadowTexel,
                                vShadow.z - bias));
    return sum / 9.0;
}

void main() {
    vec4 albedo = texture(uMainTex, vUv) * uColor * vColor;
    vec3 color = albedo.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toSun = -uSunDirection;
        float ndl = max(dot(n, toSun), 0.0);
        float sun = ndl > 0.0 ? SunVisibility(ndl) : 0.0;
        // Sky light from above, a little bounce from the grass below.
        vec3 ambient = uAmbient * mix(0.6, 1.0, 0.5 + 0.5 * n.y);
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float spec = pow(max(dot(n, normalize(toEye + toSun)), 0.0), 40.0) * 0.06;
        color = albedo.rgb * (ambient + uSunColor * ndl * sun) + uSunColor * spec * sun;
    }
    if (uFog.z > 0.5) {
        float f = clamp((distance(uCameraPosition, vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001),
                        0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, albedo.a);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Camera-facing sprites and ribbons: trails soft across their width (shape 0), round soft
// particles (1) and square confetti (2).
inline constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform int uShape;
out vec4 fragColor;
void main() {
    vec2 d = vUv * 2.0 - 1.0;
    float edge = 1.0;
    if (uShape == 0) edge = 1.0 - smoothstep(0.5, 1.0, abs(d.y));
    else if (uShape == 1) edge = 1.0 - smoothstep(0.5, 1.0, length(d));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// A triangle that covers the screen, for the full-screen passes.
inline constexpr const char* kFullScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Screen-space ambient occlusion from the depth buffer: samples a hemisphere around each
// visible point and counts how many samples lie behind nearer surfaces.
inline constexpr const char* kAmbientOcclusionFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform highp sampler2D uDepth;
uniform mat4 uProjection;
uniform mat4 uInverseProjection;
uniform vec2 uDepthTexel;
uniform float uRadius;
uniform float uIntensity;
out vec4 fragColor;

vec3 ViewPosition(vec2 uv) {
    float depth = texture(uDepth, uv).r;
    vec4 view = uInverseProjection * vec4(uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    return view.xyz / view.w;
}

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

const int kSamples = 12;
const vec3 kKernel[kSamples] = vec3[](
    vec3(0.53, 0.24, 0.31), vec3(-0.42, 0.57, 0.21), vec3(0.12, -0.63, 0.44),
    vec3(-0.21, -0.18, 0.18), vec3(0.78, -0.12, 0.52), vec3(-0.66, 0.08, 0.64),
    vec3(0.05, 0.33, 0.12), vec3(0.31, 0.72, 0.58), vec3(-0.35, -0.70, 0.38),
    vec3(0.61, 0.46, 0.15), vec3(-0.09, -0.09, 0.85), vec3(-0.81, -0.42, 0.27));

void main() {
    float depth = texture(uDepth, vUv).r;
    if (depth >= 1.0) {
        fragColor = vec4(1.0);
        return;
    }
    vec3 p = ViewPosition(vUv);
    // The smaller step on each axis keeps normals right at silhouettes.
    vec3 dx1 = ViewPosition(vUv + vec2(uDepthTexel.x, 0.0)) - p;
    vec3 dx2 = p - ViewPosition(vUv - vec2(uDepthTexel.x, 0.0));
    vec3 dy1 = ViewPosition(vUv + vec2(0.0, uDepthTexel.y)) - p;
    vec3 dy2 = p - ViewPosition(vUv - vec2(0.0, uDepthTexel.y));
    vec3 dx = abs(dx1.z) < abs(dx2.z) ? dx1 : dx2;
    vec3 dy = abs(dy1.z) < abs(dy2.z) ? dy1 : dy2;
    vec3 n = normalize(cross(dx, dy));
    if (dot(n, p) > 0.0) n = -n;

    float angle = Hash(floor(gl_FragCoord.xy)) * 6.2831853;
    vec3 helper = abs(n.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
    vec3 t = normalize(cross(helper, n));
    vec3 b = cross(n, t);
    float c = cos(angle), s = sin(angle);
    vec3 tr = t * c + b * s;
    vec3 br = b * c - t * s;

    float occlusion = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        vec3 k = kKernel[i];
        vec3 sample_ = p + (tr * k.x + br * k.y + n * k.z) * uRadius;
        vec4 clip = uProjection * vec4(sample_, 1.0);
        vec2 uv = clip.xy / clip.w * 0.5 + 0.5;
        if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) continue;
        float sceneZ = ViewPosition(uv).z;
        float near = smoothstep(0.0, 1.0, uRadius / max(abs(p.z - sceneZ), 1e-4));
        occlusion += (sceneZ >= sample_.z + 0.025 * uRadius ? 1.0 : 0.0) * near;
    }
    float ao = clamp(1.0 - occlusion / float(kSamples) * uIntensity, 0.0, 1.0);
    fragColor = vec4(ao, ao, ao, 1.0);
}
)";

inline constexpr const char* kBlurFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
    float sum = 0.0;
    for (int y = -2; y < 2; ++y)
        for (int x = -2; x < 2; ++x)
            sum += texture(uSource, vUv + (vec2(float(x), float(y)) + 0.5) * uTexel).r;
    float ao = sum / 16.0;
    fragColor = vec4(ao, ao, ao, 1.0);
}
)";

// The scene image onto the output, darkened by the occlusion, encoded for the display.
inline constexpr const char* kCompositeFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uOcclusion;
uniform int uUseOcclusion;
uniform int uEncodeSrgb;
out vec4 fragColor;
vec3 Encode(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}
void main() {
    vec3 color = texture(uScene, vUv).rgb;
    if (uUseOcclusion == 1) color *= texture(uOcclusion, vUv).r;
    fragColor = vec4(uEncodeSrgb == 1 ? Encode(color) : color, 1.0);
}
)";

// User-interface quads in screen pixels; glyphs take their coverage from the atlas.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uGlyph;
uniform int uTextureLinear;
uniform int uLinearOutput;
out vec4 fragColor;
vec3 Decode(vec3 c) {
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));
}
vec3 Encode(vec3 c) {
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}
void main() {
    vec4 c;
    if (uGlyph == 1) {
        c = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
    } else {
        vec4 t = texture(uTexture, vUv);
        // sRGB textures come back linear; the interface blends in display space.
        if (uTextureLinear == 1) t.rgb = Encode(t.rgb);
        c = t * vColor;
    }
    if (uLinearOutput == 1) c.rgb = Decode(c.rgb);
    fragColor = c;
}
)";

}  // namespace engine::gl::shaders
