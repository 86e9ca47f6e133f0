#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

// GLSL ES 3.00 sources of the renderer's programs. Colours reach the shaders in linear space;
// the programs that write to the display encode them themselves (Encode), as plain 8-bit
// targets and most windows do not.
namespace engine::gl::shaders {

// A source text put together at compile time, so that functions several programs share are
// written once and each program is still given one plain text.
template <std::size_t N>
struct Joined {
    // The extra character stays zero and ends the text, while the view below leaves it out. That
    // view points into this object, so the object must outlive it, as the constants here do.
    char text[N + 1]{};
    constexpr operator std::string_view() const { return {text, N}; }
};

// Each literal's N counts its closing null character, so one is taken off per part. Parts of 3, 1
// and 4 characters make 8 - 3 = 5.
template <std::size_t... N>
consteval Joined<(N + ...) - sizeof...(N)> Join(const char (&... parts)[N]) {
    Joined<(N + ...) - sizeof...(N)> out;
    // The next write position. Copying N - 1 characters leaves out each part's null, and the comma
    // fold runs left to right, so for the parts tested below it goes 0, 2, 2, 5.
    std::size_t at = 0;
    ((std::copy_n(parts, N - 1, out.text + at), at += N - 1), ...);
    return out;
}
// Covers an empty part and shows that no null character is left between parts.
static_assert(std::string_view(Join("a\n", "", "bc\n")) == "a\nbc\n");

// Has no #version or precision line, so it must be joined in after the program's own header. The
// first clamp keeps negative values away from sqrt and cuts light brighter than 1. The last one is
// needed because the curve dips below zero for very dark input: 0.0001 gives about -0.027. In the
// middle range, 0.25 gives about 0.537, or 137 of 255.
inline constexpr char kEncodeSrgb[] =
    R"(// Linear to sRGB within half a step of 8 bits, from square roots (pow is slow in software).
vec3 Encode(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c,
                 0.0, 1.0);
}
)";

// sRGB to linear, a close polynomial fit.
inline constexpr char kDecodeSrgb[] =
    R"(vec3 Decode(vec3 c) {
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}
)";

// Places the vertex in the world once and projects it twice, for the camera and for the light.
// vShadow maps the light's -1..1 range to 0..1, so xy can address the shadow map and z can be
// compared with its depth: (0, 0.5, -1) becomes (0.5, 0.75, 0). The divide by w happens per
// vertex, which interpolates exactly when w is constant, as in an orthographic light projection.
// uUvTransform holds scale in xy and offset in zw. The normal may change length here; the fragment
// stage normalizes it.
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

// The lit surfaces' fragment program, put together from defines: LIT (else the surface
// shows its colour as it is), SHADOWS (the surface may lie in the sun's shadow map) and FOG. A
// software renderer works out both sides of every branch for every pixel, so what a surface
// cannot use is left out of its program rather than skipped by a uniform.
inline constexpr auto kMeshFragmentBody = Join(
    R"(precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform float uShadowTexel;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform vec3 uFogColor;
uniform int uEncode;
out vec4 fragColor;

)",
    kEncodeSrgb,
    R"(
float SunVisibility(float ndl) {
#if SHADOWS
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    float bias = 0.0008 + 0.0025 * (1.0 - ndl);
    // Four filtered compares (each already blends 2x2 texels) soften the edge.
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i & 1), float(i >> 1)) - 0.5;
        sum += texture(uShadowMap, vec3(vShadow.xy + o * uShadowTexel, vShadow.z - bias));
    }
    return sum * 0.25;
#else
    return 1.0;
#endif
}

void main() {
    vec4 albedo = texture(uMainTex, vUv) * uColor * vColor;
    vec3 color = albedo.rgb;
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toSun = -uSunDirection;
    float ndl = max(dot(n, toSun), 0.0);
    float sun = ndl > 0.0 ? SunVisibility(ndl) : 0.0;
    // Sky light from above, a little bounce from the grass below.
    vec3 ambient = uAmbient * mix(0.6, 1.0, 0.5 + 0.5 * n.y);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    // A broad sheen, x^40 by squaring (pow is slow on software renderers).
    float h = max(dot(n, normalize(toEye + toSun)), 0.0);
    float h8 = h * h;
    h8 *= h8;
    h8 *= h8;
    float h32 = h8 * h8;
    h32 *= h32;
    float shine = h32 * h8 * 0.06;
    color = albedo.rgb * (ambient + uSunColor * ndl * sun) + uSunColor * shine * sun;
#endif
#if FOG
    float f = clamp((distance(uCameraPosition, vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001),
                    0.0, 1.0);
    color = mix(color, uFogColor, f);
#endif
    // Drawn straight to a display without the composite pass: encode here.
    fragColor = vec4(uEncode == 1 ? Encode(color) : color, albedo.a);
}
)");

// Reads only the position, at the same location as the mesh shader, and takes one ready-made
// matrix for the whole path to clip space.
inline constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
)";

// The body is empty because depth is written without any shader output, yet GLSL ES programs need
// a fragment stage to link. No texture is read, so transparent texels do not cut holes in the
// depth.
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

inline constexpr auto kSpriteFragment = Join(
    R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform int uShape;
uniform int uEncode;
out vec4 fragColor;
)",
    kEncodeSrgb,
    R"(void main() {
    vec2 d = vUv * 2.0 - 1.0;
    float edge = 1.0;
    if (uShape == 0) edge = 1.0 - smoothstep(0.5, 1.0, abs(d.y));
    else if (uShape == 1) edge = 1.0 - smoothstep(0.5, 1.0, length(d));
    fragColor = vec4(uEncode == 1 ? Encode(vColor.rgb) : vColor.rgb, vColor.a * edge);
}
)");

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
// visible point and counts how many samples lie behind nearer surfaces. Positions come from
// the depth and the view's extent (no matrix per sample: it runs in software too).
inline constexpr const char* kAmbientOcclusionFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform highp sampler2D uDepth;
uniform vec2 uClip;     // near and far planes
uniform vec2 uTanHalf;  // tangent of half the field of view, across and up
uniform vec2 uDepthTexel;
uniform float uRadius;
uniform float uIntensity;
out vec4 fragColor;

float Distance(vec2 uv) {
    float d = texture(uDepth, uv).r * 2.0 - 1.0;
    return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - d * (uClip.y - uClip.x));
}

// Camera space in the GL convention: the camera looks down -z.
vec3 ViewPosition(vec2 uv) {
    float dist = Distance(uv);
    return vec3((uv * 2.0 - 1.0) * uTanHalf * dist, -dist);
}

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

const int kSamples = 8;
// Kept well above the surface: normals from depth are rough at a distance, and samples that
// dip under a flat ground would darken it in bands.
const vec3 kKernel[kSamples] = vec3[](
    vec3(0.53, 0.24, 0.41), vec3(-0.42, 0.57, 0.36), vec3(0.12, -0.63, 0.44),
    vec3(-0.21, -0.18, 0.38), vec3(0.68, -0.12, 0.52), vec3(-0.56, 0.08, 0.64),
    vec3(0.31, 0.62, 0.58), vec3(-0.35, -0.60, 0.40));

void main() {
    // This pass runs at half size: its pixel centres fall between depth texels, so snap to one
    // texel's centre, or the neighbours below could be the same texel and the normal vanish.
    vec2 uv = (floor(vUv / uDepthTexel) + 0.5) * uDepthTexel;
    if (texture(uDepth, uv).r >= 1.0) {
        fragColor = vec4(1.0);
        return;
    }
    vec3 p = ViewPosition(uv);
    vec3 dx = ViewPosition(uv + vec2(uDepthTexel.x, 0.0)) - p;
    vec3 dy = ViewPosition(uv + vec2(0.0, uDepthTexel.y)) - p;
    vec3 n = normalize(cross(dx, dy));
    if (dot(n, p) > 0.0) n = -n;

    float angle = Hash(floor(gl_FragCoord.xy)) * 6.2831853;
    vec3 helper = abs(n.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
    vec3 t = normalize(cross(helper, n));
    vec3 b = cross(n, t);
    float c = cos(angle), s = sin(angle);
    vec3 tr = t * c + b * s;
    vec3 br = b * c - t * s;

    // Depth gets coarser with distance; so must the margin that counts a sample as hidden.
    float bias = max(0.03 * uRadius, 0.004 * p.z * -1.0);
    float occlusion = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        vec3 k = kKernel[i];
        vec3 q = p + (tr * k.x + br * k.y + n * k.z) * uRadius;
        vec2 at = q.xy / (-q.z * uTanHalf) * 0.5 + 0.5;
        if (any(lessThan(at, vec2(0.0))) || any(greaterThan(at, vec2(1.0)))) continue;
        float sceneZ = -Distance(at);
        float near = smoothstep(0.0, 1.0, uRadius / max(abs(p.z - sceneZ), 1e-4));
        occlusion += (sceneZ >= q.z + bias ? 1.0 : 0.0) * near;
    }
    // Creases far off are smaller than a pixel: the effect fades out beyond 60 m.
    float reach = 1.0 - smoothstep(40.0, 60.0, -p.z);
    float ao = clamp(1.0 - occlusion / float(kSamples) * uIntensity * reach, 0.0, 1.0);
    fragColor = vec4(ao, ao, ao, 1.0);
}
)";

// Four filtered taps, each the mean of 2x2 texels: a 4x4 box. With uEncode the factor is
// stored encoded for the display, as a display-space image is darkened by it (in display space
// a linear factor k becomes Encode(k), near enough k^(1/2.2)); worked out here, at a quarter
// of the pixels, rather than at every pixel of the output.
inline constexpr auto kBlurFragment = Join(
    R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform int uEncode;
out vec4 fragColor;
)",
    kEncodeSrgb,
    R"(void main() {
    float sum = texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).r +
                texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).r +
                texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).r +
                texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).r;
    float ao = sum * 0.25;
    if (uEncode == 1) ao = Encode(vec3(ao)).r;
    fragColor = vec4(ao, ao, ao, 1.0);
}
)");

// The occlusion factor, stretched over the output and multiplied into it by blending.
inline constexpr const char* kDarkenFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uOcclusion;
out vec4 fragColor;
void main() {
    float k = texture(uOcclusion, vUv).r;
    fragColor = vec4(k, k, k, 1.0);
}
)";

// The scene image (already encoded for the display) onto the output, darkened by the
// occlusion factor (encoded for the display too).
inline constexpr auto kCompositeFragment = Join(
    R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uOcclusion;
uniform int uUseOcclusion;
uniform int uDecodeSrgb;
out vec4 fragColor;
)",
    kDecodeSrgb,
    R"(void main() {
    vec3 color = texture(uScene, vUv).rgb;
    if (uUseOcclusion == 1) color *= texture(uOcclusion, vUv).r;
    // An output that encodes by itself wants linear colour.
    fragColor = vec4(uDecodeSrgb == 1 ? Decode(color) : color, 1.0);
}
)");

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

// The interface's fragment programs, one per kind of quad: a software renderer works out both
// sides of every branch, so a plain panel would otherwise pay for a texture read and the
// picture's conversion too. Each adds what it draws to the shared head and ends with Output.
inline constexpr char kUiFragmentHead[] = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uLinearOutput;
out vec4 fragColor;
)";

inline constexpr char kUiOutput[] = R"(void Output(vec4 c) {
    if (uLinearOutput == 1) c.rgb = Decode(c.rgb);
    fragColor = c;
}
)";

// A plain coloured panel.
inline constexpr auto kUiPlainFragment = Join(kUiFragmentHead, kDecodeSrgb, kUiOutput,
                                              R"(void main() { Output(vColor); }
)");

// A glyph: its coverage comes from the atlas.
inline constexpr auto kUiGlyphFragment = Join(kUiFragmentHead, kDecodeSrgb, kUiOutput,
                                              R"(void main() {
    Output(vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r));
}
)");

// A picture: sRGB textures come back linear, and the interface blends in display space.
inline constexpr auto kUiPictureFragment =
    Join(kUiFragmentHead, kDecodeSrgb, kEncodeSrgb, kUiOutput, R"(void main() {
    vec4 t = texture(uTexture, vUv);
    Output(vec4(Encode(t.rgb), t.a) * vColor);
}
)");

}  // namespace engine::gl::shaders
