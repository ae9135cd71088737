/*
 * Holds the GLSL text of the programs. The vertex stages work out light, fog and shadow
 * coordinates; the fragment stages only sample, take the shadow off and mix in the fog. They share
 * the `Scene` block, and macros set ahead of the text choose the variant. Mesh, shadow and outline
 * place their vertices through `WorldPosition`, so variants with the same macros and `sway` agree
 * on where a swaying plant is. That function exists only with `INSTANCED`; water, sky and sprites
 * do without it.
 */
#include "platform/gl/shaders.h"

// Without a GPU every pixel is paid for on the CPU, so whatever a vertex can compute is computed there.

namespace platform::gl {

// The block must keep the order and sizes of `SceneUniforms`. Each row holds one line of an
// instance's matrix with the translation in w, so `ToWorld` moves a point when w is 1 and only
// turns a direction when it is 0. Sway grows with the height above the model's origin, which
// leaves its foot in place, and the instance's position shifts the phase so that neighbours don't
// move in step. With more than one tap, `Sunlit` averages four lookups at the corners of a tilted
// square: (0.85, 0.4), (-0.4, 0.85) and their opposites, in texels.
const std::string_view kCommonSource = R"glsl(
precision highp float;
precision mediump sampler2DArray;
precision highp sampler2DShadow;

layout(std140) uniform Scene {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 fogPlane;     // dotted with a point: how fogged it is, before clamping
    vec4 fogColor;
    vec4 toSun;        // w: how far a surface is lifted along its normal before it looks up its shadow
    vec4 sunColor;     // what the sun adds to the ambient light
    vec4 skyLight;
    vec4 groundLight;
    vec2 pixelSize;    // in clip space
    float shadowTexel;
    float time;
};

#if VERTEX
layout(location = 0) in vec3 position;
#if INSTANCED
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec3 uvAndLayer;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 rowX;
layout(location = 5) in vec4 rowY;
layout(location = 6) in vec4 rowZ;
layout(location = 7) in vec4 tint;

uniform float sway;

vec3 ToWorld(vec4 local) {
    return vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
}

vec4 WorldPosition() {
    vec3 world = ToWorld(vec4(position, 1.0));
#if ANIMATED
    float gust = time * 1.7 + rowX.w * 0.6 + rowZ.w * 0.45;
    world.xz += sin(vec2(gust, gust * 0.73 + 1.0)) * vec2(1.0, 0.5) * (sway * max(position.y, 0.0));
#endif
    return vec4(world, 1.0);
}

vec3 WorldNormal() {
    return normalize(ToWorld(vec4(normalAndGlow.xyz, 0.0)));
}
#endif
#else
out vec4 pixel;
uniform sampler2DShadow shadowMap;

float Sunlit(vec3 at) {
#if SHADOW_TAPS == 0
    return 1.0;
#elif SHADOW_TAPS == 1
    return texture(shadowMap, at);
#else
    vec3 a = vec3(0.85, 0.4, 0.0) * shadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    return 0.25 * (texture(shadowMap, at + a) + texture(shadowMap, at - a) +
                   texture(shadowMap, at + b) + texture(shadowMap, at - b));
#endif
}
#endif
)glsl";

// Sunlight is added per vertex and also passed on by itself, so that the fragment stage can
// subtract the shadowed share of it. A `facing` of 0.5 counts as 0.5 * 1.5 = 0.75; `SunlightOver`
// divides by the same curve, so the two cancel on level ground unless the sun is below its floor.
// Glow replaces ambient light and removes sunlight. `fract` keeps the scroll small as time grows,
// and its jump is unseen because the surfaces repeat. Fog is clamped per pixel, since clamping at
// the corners would bend it across large triangles.
const ShaderSource kMeshShader = {R"glsl(
uniform vec4 shimmerAndGlow;
uniform vec3 scrollAndLayer;  // a layer above 0 replaces the mesh's own

// The linker drops the outputs that a variant does not read.
out vec4 lightAndFog;
out vec3 sunlight;
out vec3 shadowPoint;
out vec2 texturePoint;
flat out vec2 layerAndAlpha;

void main() {
    vec4 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec4 albedo = color * tint;
    float glow = max(normalAndGlow.w, shimmerAndGlow.a);

    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.05 * normal.x);
    float facing = max(dot(normal, toSun.xyz), 0.0);
    vec3 sun = sunColor.rgb * facing * (2.0 - facing);  // rounded off, which keeps walls bright under a high sun
    vec3 shade = albedo.rgb * mix(ambient, vec3(1.0), glow);
    texturePoint = uvAndLayer.xy;
#if ANIMATED
    float gleam = 0.5 + 0.5 * sin(dot(world.xyz, vec3(2.1, 3.3, 1.7)) - time * 4.0);
    shade += shimmerAndGlow.rgb * gleam * gleam;
    texturePoint += fract(scrollAndLayer.xy * time);
#endif
    sunlight = albedo.rgb * sun * (1.0 - glow);
    lightAndFog = vec4(shade + sunlight, dot(fogPlane, world));
    shadowPoint = (worldToShadow * (world + vec4(normal * toSun.w, 0.0))).xyz;
    layerAndAlpha = vec2(scrollAndLayer.z > 0.0 ? scrollAndLayer.z : uvAndLayer.z, albedo.a);
    gl_Position = worldToClip * world;
}
)glsl",
                                  R"glsl(
uniform sampler2DArray surfaces;

in vec4 lightAndFog;
in vec3 sunlight;
in vec3 shadowPoint;
in vec2 texturePoint;
flat in vec2 layerAndAlpha;

void main() {
    vec4 lit = vec4(lightAndFog.rgb, layerAndAlpha.y);
#if SHADOW_TAPS > 0
    lit.rgb -= sunlight * (1.0 - Sunlit(shadowPoint));
#endif
#if TEXTURED
    lit *= texture(surfaces, vec3(texturePoint, layerAndAlpha.x), -0.7);  // sharper, as the ground is seen aslant
#endif
    pixel = vec4(mix(lit.rgb, fogColor.rgb, clamp(lightAndFog.a, 0.0, 1.0)), lit.a);
}
)glsl"};

// `worldToShadow` ends in the 0 to 1 range that lookups need, so this undoes that step to get back
// to clip space. Setting w to 1 relies on a projection without perspective. The fragment stage is
// empty because only depth is kept.
const ShaderSource kShadowShader = {R"glsl(
void main() {
    gl_Position = vec4((worldToShadow * WorldPosition()).xyz * 2.0 - 1.0, 1.0);
}
)glsl",
                                    R"glsl(
void main() {}
)glsl"};

const ShaderSource kOutlineShader = {R"glsl(
uniform float width;

flat out vec4 outlineColor;

void main() {
    vec4 clip = worldToClip * WorldPosition();
    vec2 outward = (worldToClip * vec4(WorldNormal(), 0.0)).xy / pixelSize;
    clip.xy += outward / max(length(outward), 0.001) * pixelSize * width * clip.w;
    outlineColor = color * tint;
    gl_Position = clip;
}
)glsl",
                                     R"glsl(
flat in vec4 outlineColor;

void main() {
    pixel = outlineColor;
}
)glsl"};

// Two samples of one ripple texture drift in different directions, and their sum less 1 swings
// around zero. Foam is the strongest of crest, breaker and edge, not their sum, so overlaps don't
// grow too bright. With `surf` at 0.085 the edge is solid up to 0.085 and gone at 0.095, while the
// breaker is centred on 0.21.
const ShaderSource kWaterShader = {R"glsl(
uniform vec4 shoreArea;  // the corner with the least x and z, then the size

out vec4 ripplePoints;
out vec3 shorePointAndFog;
out vec3 shadowPoint;

void main() {
    vec2 ground = position.xz;
    vec4 world = vec4(position, 1.0);
    ripplePoints = vec4(ground * vec2(0.07, 0.11), ground.yx * vec2(0.09, 0.055)) + fract(time * vec4(0.011, 0.006, -0.008, -0.007));
    shorePointAndFog = vec3((ground - shoreArea.xy) / shoreArea.zw, dot(fogPlane, world));
    shadowPoint = (worldToShadow * world).xyz;
    gl_Position = worldToClip * world;
}
)glsl",
                                   R"glsl(
uniform sampler2D ripples;
uniform sampler2D shore;
uniform vec3 deep;
uniform vec3 shallow;
uniform vec3 foam;
uniform vec3 shade;
uniform float surf;  // how far the foam reaches just now

in vec4 ripplePoints;
in vec3 shorePointAndFog;
in vec3 shadowPoint;

void main() {
    float swell = texture(ripples, ripplePoints.xy).r + texture(ripples, ripplePoints.zw).r - 1.0;
    float offshore = texture(shore, shorePointAndFog.xy).r;
    float wavy = offshore + swell * 0.05;

    vec3 water = mix(shallow, deep, smoothstep(0.0, 0.95, offshore + swell * 0.12));
    float crest = smoothstep(0.08, 0.12, swell) * 0.06 + smoothstep(0.47, 0.5, swell) * 0.35;
    float breaker = (1.0 - smoothstep(0.008, 0.018, abs(wavy - surf * 2.0 - 0.04))) * 0.35;
    float edge = (1.0 - smoothstep(surf, surf + 0.01, wavy)) * 0.9;
    water = mix(water, foam, max(max(crest, breaker), edge));
    water *= mix(shade, vec3(1.0), Sunlit(shadowPoint));
    pixel = vec4(mix(water, fogColor.rgb, clamp(shorePointAndFog.z, 0.0, 1.0)), 1.0);
}
)glsl"};

// Needs no vertex buffer: ids 0 to 3 become the corners of the screen, in the order of a triangle
// strip, on the far plane. `direction` is normalised per pixel because interpolation changes its
// length. At and below the horizon the sky is plain fog colour, which fades out by a height of
// 0.08.
const ShaderSource kSkyShader = {R"glsl(
uniform mat4 clipToWorld;

out vec3 direction;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vec4 near = clipToWorld * vec4(corner, -1.0, 1.0);
    vec4 far = clipToWorld * vec4(corner, 0.0, 1.0);
    direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)glsl",
                                 R"glsl(
uniform vec3 top;
uniform vec3 horizon;

in vec3 direction;

void main() {
    float height = normalize(direction).y;
    vec3 sky = mix(horizon, top, smoothstep(0.0, 0.4, height));
    pixel = vec4(mix(fogColor.rgb, sky, smoothstep(0.0, 0.08, height)), 1.0);
}
)glsl"};

// Its attributes reuse locations that the instanced ones occupy, so it can't be built with
// `INSTANCED`. Colours are premultiplied, so fog fades a sprite by scaling all four channels. An
// `edges.x` above 0 marks a glyph, whose texel alpha is a distance: with an edge at 0.5 and a blur
// of 0.1, coverage runs from 0 at 0.45 to 1 at 0.55. The blur follows the screen derivatives,
// which keeps edges about a pixel wide at any size.
const ShaderSource kSpriteShader = {R"glsl(
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outline;
layout(location = 4) in vec4 style;

uniform mat4 toClip;
uniform float fogged;

out vec2 texturePoint;
out vec4 fill;
flat out vec4 outlineColor;
flat out vec4 edges;  // of a glyph, of its outline, their softness, and how grey a picture is

void main() {
    float clear = 1.0 - fogged * clamp(dot(fogPlane, vec4(position, 1.0)), 0.0, 1.0);
    texturePoint = uv;
    fill = color * clear;
    outlineColor = outline * clear;
    edges = style;
    gl_Position = toClip * vec4(position, 1.0);
}
)glsl",
                                    R"glsl(
uniform sampler2D sprites;

in vec2 texturePoint;
in vec4 fill;
flat in vec4 outlineColor;
flat in vec4 edges;

void main() {
    vec4 texel = texture(sprites, texturePoint);
    vec4 picture = texel * fill;
    picture.rgb = mix(picture.rgb, vec3(dot(picture.rgb, vec3(0.3, 0.59, 0.11))), edges.w);

    float blur = length(vec2(dFdx(texel.a), dFdy(texel.a))) * 1.2 + edges.z + 0.0001;
    vec2 inside = clamp((texel.a - edges.xy) / min(vec2(blur), edges.xy + 0.0001) + 0.5, 0.0, 1.0);
    pixel = edges.x > 0.0 ? mix(outlineColor * inside.y, fill, inside.x) : picture;
}
)glsl"};

}  // namespace platform::gl
