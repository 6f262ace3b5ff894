#include "desktop/shaders.h"

namespace desktop::shaders {

// Shared fog and light terms; pasted into each fragment stage that needs them.
#define DW_LIGHTING_UNIFORMS                         \
    "uniform vec3 u_sunDirection;\n"                 \
    "uniform vec3 u_sunColour;\n"                    \
    "uniform vec3 u_ambient;\n"                      \
    "uniform vec3 u_fogColour;\n"                    \
    "uniform vec2 u_fogRange;\n"                     \
    "uniform vec3 u_eye;\n"                          \
    "float fogFactor(vec3 p) {\n"                    \
    "    float d = distance(p, u_eye);\n"            \
    "    return clamp((d - u_fogRange.x) / (u_fogRange.y - u_fogRange.x), 0.0, 1.0);\n" \
    "}\n"

// Surfaces are flat-shaded, so a face's normal is the same at its three corners and lighting
// worked out per vertex is exact; only the fog is interpolated. That leaves the fragment stage a
// single read, which matters on software rasterisers.
const char* const kWorldVertex = DW_LIGHTING_UNIFORMS R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in mat4 a_model;
uniform mat4 u_viewProjection;
uniform vec4 u_colour;
uniform float u_time;
uniform float u_sway;
uniform int u_unlit;
out vec4 v_colour;
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef FACETED
out vec3 v_world;
#endif
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    // Tall plants sway a little in the wind, more towards their tops.
    world.x += u_sway * a_position.y * a_position.y * 0.004 * sin(u_time * 1.3 + a_model[3].x * 0.3 + a_model[3].z * 0.2);
    vec4 colour = a_colour * u_colour;
#ifndef FACETED
    if (u_unlit == 0) {
        vec3 n = normalize(mat3(a_model) * a_normal);
        float sun = max(dot(n, -normalize(u_sunDirection)), 0.0);
        colour.rgb *= u_ambient + u_sunColour * sun;
        colour.rgb = mix(colour.rgb, u_fogColour, fogFactor(world.xyz));
    }
#else
    v_world = world.xyz;
#endif
#ifdef TEXTURED
    v_uv = a_uv;
#endif
    v_colour = colour;
    gl_Position = u_viewProjection * world;
}
)";

// FACETED: a smooth mesh drawn with flat shading; each pixel takes its face's normal from the
// screen-space slopes of its position.
const char* const kWorldFragment = DW_LIGHTING_UNIFORMS R"(
in vec4 v_colour;
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
#ifdef FACETED
in vec3 v_world;
uniform int u_unlit;
#endif
out vec4 o_colour;
void main() {
    vec4 colour = v_colour;
#ifdef FACETED
    if (u_unlit == 0) {
        vec3 n = normalize(cross(dFdx(v_world), dFdy(v_world)));
        if (dot(n, u_eye - v_world) < 0.0) n = -n;
        float sun = max(dot(n, -normalize(u_sunDirection)), 0.0);
        colour.rgb *= u_ambient + u_sunColour * sun;
        colour.rgb = mix(colour.rgb, u_fogColour, fogFactor(v_world));
    }
#endif
#ifdef TEXTURED
    colour *= texture(u_texture, v_uv);
    if (colour.a < 0.5) discard;  // cut-out pictures (leaves, signs) on opaque surfaces
#endif
    o_colour = colour;
}
)";

// The water's body colour, fresnel and fog are worked out at the grid's vertices (a few metres
// apart); the fragment stage adds only the sun's glint from the interpolated normal.
const char* const kWaterVertex = DW_LIGHTING_UNIFORMS R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 a_model;
uniform mat4 u_viewProjection;
uniform float u_time;
uniform float u_waveHeight;
uniform vec4 u_colour;
uniform vec3 u_skyColour;
out vec3 v_normal;
out vec3 v_toEye;
out vec4 v_colour;
out float v_clear;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    // Three travelling waves; the normal comes from their slopes.
    vec2 p = world.xz;
    float h = 0.0;
    vec2 slope = vec2(0.0);
    vec3 waves[3] = vec3[3](vec3(0.21, 0.13, 1.1), vec3(-0.17, 0.25, 0.8), vec3(0.35, -0.29, 1.7));
    for (int i = 0; i < 3; ++i) {
        float phase = dot(waves[i].xy, p) + u_time * waves[i].z;
        float a = u_waveHeight / float(i + 1);
        h += a * sin(phase);
        slope += a * cos(phase) * waves[i].xy;
    }
    world.y += h;
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 toEye = normalize(u_eye - world.xyz);
    float facing = 1.0 - max(dot(n, toEye), 0.0);
    float fresnel = facing * facing * facing;
    vec3 light = -normalize(u_sunDirection);
    vec3 colour = u_colour.rgb * (u_ambient + u_sunColour * max(dot(n, light), 0.0) * 0.6);
    colour = mix(colour, u_skyColour, fresnel * 0.6);
    float fog = fogFactor(world.xyz);
    v_colour = vec4(mix(colour, u_fogColour, fog), mix(u_colour.a, 1.0, fresnel));
    v_clear = 1.0 - fog;
    v_normal = n;
    v_toEye = u_eye - world.xyz;
    gl_Position = u_viewProjection * world;
}
)";

const char* const kWaterFragment = R"(
in vec3 v_normal;
in vec3 v_toEye;
in vec4 v_colour;
in float v_clear;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColour;
out vec4 o_colour;
void main() {
    // A tight glint: (cos)^64 by repeated squaring, cheaper than pow on software rasterisers.
    vec3 r = reflect(normalize(u_sunDirection), normalize(v_normal));
    float glint = max(dot(r, normalize(v_toEye)), 0.0);
    glint *= glint; glint *= glint; glint *= glint; glint *= glint; glint *= glint; glint *= glint;
    o_colour = vec4(v_colour.rgb + u_sunColour * glint * v_clear, v_colour.a);
}
)";

const char* const kSkyVertex = R"(
uniform mat3 u_rayBasis;  // columns: the eye's right and up scaled to the view's half extents, forward
out vec3 v_ray;
void main() {
    // One triangle that covers the screen. The view ray is linear across the screen, so it is
    // worked out at the corners and interpolated instead of unprojected per pixel.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ray = u_rayBasis * vec3(p, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);  // depth 1: passes LEQUAL only where nothing was drawn
}
)";

const char* const kSkyFragment = R"(
in vec3 v_ray;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColour;
out vec4 o_colour;
void main() {
    vec3 ray = normalize(v_ray);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 colour = mix(u_horizon, u_top, sqrt(up));
    float sun = max(dot(ray, -normalize(u_sunDirection)), 0.0);
    float glow = sun * sun;
    glow *= glow;
    glow *= glow;  // sun^8: the halo
    colour += u_sunColour * (glow * 0.15 + smoothstep(0.9985, 0.9995, sun) * 2.0);
    o_colour = vec4(colour, 1.0);
}
)";

const char* const kFullScreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The overlay's alpha is strongest at the screen edges; _BlendAmount sweeps it in, _EdgeSharpness
// shapes how hard its inner border is, and the normal map bends the camera image behind it.
const char* const kBloodOverlayFragment = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform sampler2D _BlendTex;
uniform sampler2D _BumpMap;
uniform float _BlendAmount;
uniform float _EdgeSharpness;
uniform float _Distortion;
out vec4 o_colour;
void main() {
    float amount = clamp(_BlendAmount, 0.0, 1.0);
    // Pictures are stored top row first; the camera image bottom row first.
    vec2 pictureUv = vec2(v_uv.x, 1.0 - v_uv.y);
    vec2 bend = (texture(_BumpMap, pictureUv).xy * 2.0 - 1.0) * vec2(1.0, -1.0) * _Distortion * amount * 0.05;
    vec3 scene = texture(_MainTex, v_uv + bend).rgb;
    vec4 overlay = texture(_BlendTex, pictureUv);
    float mask = amount * pow(overlay.a, 1.0 / max(_EdgeSharpness, 0.01));
    o_colour = vec4(mix(scene, overlay.rgb, mask), 1.0);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    // Pixels from the top-left corner to clip space.
    gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

// One texture read and no branches: a software rasteriser runs every branch of a shader, and the
// atlas holds the glyphs too (white, their coverage in alpha).
const char* const kUiFragment = R"(
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() {
    o_colour = texture(u_texture, v_uv) * v_colour;
}
)";

#undef DW_LIGHTING_UNIFORMS

} // namespace desktop::shaders
