#pragma once

#include <string_view>

namespace mm::gl_shaders {

// Vertex inputs of meshes: position, normal, uv, colour, then the instance's local-to-world
// matrix in four columns.
inline constexpr std::string_view MeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_depth;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    vec4 view = u_view * world;
    // Exact for rotations and uniform scale; close enough for the mild stretching of props.
    v_normal = mat3(a_model) * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    v_depth = view.z;
    gl_Position = u_projection * view;
}
)";

// Fog as SceneEnvironment::FogAmount computes it. u_fog: (mode: 0 off, 1 linear,
// 2 exponential; density; start; end).
inline constexpr std::string_view Fog = R"(
uniform vec4 u_fog;
uniform vec3 u_fogColor;
vec3 applyFog(vec3 colour, float depth) {
    float amount = 0.0;
    if (u_fog.x > 1.5) {
        amount = 1.0 - exp(-u_fog.y * max(depth, 0.0));
    } else if (u_fog.x > 0.5) {
        amount = u_fog.w <= u_fog.z ? step(u_fog.z, depth)
                                    : clamp((depth - u_fog.z) / (u_fog.w - u_fog.z), 0.0, 1.0);
    }
    return mix(colour, u_fogColor, amount);
}
)";

inline constexpr std::string_view MeshFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_depth;
uniform vec4 u_color;
uniform sampler2D u_mainTexture;
uniform vec3 u_emission;
uniform int u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(u_mainTexture, v_uv) * u_color * v_color;
    vec3 colour = albedo.rgb;
    if (u_lit == 1) {
        float facing = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
        colour *= u_ambient + u_lightColor * facing;
    }
    fragColor = vec4(applyFog(colour + u_emission, v_depth), albedo.a);
}
)";

// One quad per instance: the corner comes from the vertex number, the rest from the particle.
inline constexpr std::string_view ParticleVertex = R"(
layout(location = 0) in vec3 a_centre;
layout(location = 1) in float a_size;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec2 v_corner;
out vec4 v_color;
out float v_depth;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) - 0.5;
    vec4 view = u_view * vec4(a_centre, 1.0);
    view.xy += corner * a_size;
    v_corner = corner + 0.5;
    v_color = a_color;
    v_depth = view.z;
    gl_Position = u_projection * view;
}
)";

inline constexpr std::string_view ParticleFragment = R"(
in vec2 v_corner;
in vec4 v_color;
in float v_depth;
uniform vec4 u_color;
uniform sampler2D u_mainTexture;
uniform int u_textured;
out vec4 fragColor;
void main() {
    vec4 colour = v_color * u_color;
    if (u_textured == 1) {
        colour *= texture(u_mainTexture, v_corner);
    } else {
        colour.a *= 1.0 - smoothstep(0.25, 0.5, length(v_corner - 0.5));
    }
    fragColor = vec4(applyFog(colour.rgb, v_depth), colour.a);
}
)";

// A triangle that covers the viewport, with uvs 0..1 over it.
inline constexpr std::string_view BlitVertex = R"(
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Image-effect fragment shaders get the source as _MainTex with _MainTex_TexelSize
// (1 / width, 1 / height, width, height), the pass number as _Pass (declared before this
// header: a constant in each pass's own program of a Shader asset, so that a driver without
// real branching runs one pass's code only; a uniform for shaders known by name) and the
// material's
// properties as uniforms of the same names (render textures as samplers). Inside a camera's
// effects they also get that camera's depth buffer as _CameraDepthTexture, its clip planes as
// _ProjectionParams (1, near, far, 1 / far) and the scene's fog (applyFog, after Fog).
inline constexpr std::string_view BlitFragmentHeader = R"(
in vec2 uv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ProjectionParams;
out vec4 fragColor;
// The distance in front of the camera of a value of its depth buffer.
float linearEyeDepth(float depth) {
    float near = _ProjectionParams.y;
    float far = _ProjectionParams.z;
    return 2.0 * near * far / (far + near - (depth * 2.0 - 1.0) * (far - near));
}
)";

inline constexpr std::string_view CopyFragment = R"(
void main() {
    fragColor = texture(_MainTex, uv);
}
)";

}  // namespace mm::gl_shaders
