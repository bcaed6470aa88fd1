/*
 * Holds the GLSL sources for drawing the world, its shadow map, the sky and billboards, and builds
 * a vertex and fragment pair into an OpenGL program. The accessors hand out the sources, and
 * `link` compiles both, joins them and returns the program, or 0 with `error` set. Within a pair,
 * values pass by name, so an `out` and its matching `in` must change together. The colour, tone
 * and fog helpers are a string macro pasted into the world, sky and billboard fragment sources,
 * right after `#version`, which must come first in GLSL. A current OpenGL context is needed for
 * `link`, not for the accessors.
 */
#include "app/window/Shaders.h"

#include "app/window/GlFunctions.h"

namespace sundown::window {

namespace {

// Shared by every styled program: the filmic curve and gamma, and the air between eye and surface.
#define SUNDOWN_COMMON                                                                                       \
    "vec3 filmic(vec3 x) {\n"                                                                                \
    "    x = max(x, vec3(0.0));\n"                                                                           \
    "    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);\n"                \
    "}\n"                                                                                                    \
    "vec3 present(vec3 c, float exposure) { return pow(filmic(c * exposure), vec3(1.0 / 2.2)); }\n"          \
    "vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }\n"                                  \
    "float fogAmount(float distance, vec2 range) {\n"                                                        \
    "    float t = clamp((distance - range.x) / (range.y - range.x), 0.0, 1.0);\n"                           \
    "    return t * (2.0 - t);\n"                                                                            \
    "}\n"

// The mat4 at location 3 takes four slots, 3 to 6, which is why the normal columns start at 7. The
// instance inputs run in the same order as the fields of `SceneRenderer::Instance`, so both have
// to change together. `localPosition` stays untransformed so that the slice pattern sticks to the
// object as it moves. Rim and slice are flat because they are the same across a whole instance.
const char* worldVertexSource = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
// One set per drawn renderer (instanced).
layout(location = 3) in mat4 model;
layout(location = 7) in vec3 normalColumn0;
layout(location = 8) in vec3 normalColumn1;
layout(location = 9) in vec3 normalColumn2;
layout(location = 10) in vec4 instanceBase;
layout(location = 11) in vec4 instanceRim;
layout(location = 12) in float instanceSlice;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 localPosition;
out vec4 surfaceColor;
flat out vec4 rimColor;
flat out float slice;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(mat3(normalColumn0, normalColumn1, normalColumn2) * normal);
    localPosition = position;
    surfaceColor = color * instanceBase;
    rimColor = instanceRim;
    slice = instanceSlice;
    gl_Position = viewProjection * world;
}
)";

// Slice 0 skips the cut; otherwise cells 1/12 of a local unit wide vanish when their hash falls
// below it. Light directions point away from the light, hence the negations. Point lights fade
// with the square of the remaining range: at distance 5 of range 10, 0.5 * 0.5 = 0.25. Only
// directional light 0 is shadowed, and a strength of 0.7 leaves 0.3 of it in full shadow. Points
// outside the shadow map count as lit. The plain branch returns before any linear conversion, fog
// or tone curve. `fogRange.y` must differ from `fogRange.x`, since fog divides by their
// difference.
const char* worldFragmentSource = "#version 330 core\n" SUNDOWN_COMMON R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 localPosition;
in vec4 surfaceColor;
flat in vec4 rimColor;
flat in float slice;
uniform vec3 eye;
uniform vec3 ambient;
uniform int directionalCount;
uniform vec3 directionalDir[4];
uniform vec3 directionalColor[4];
uniform int pointCount;
uniform vec3 pointPos[8];
uniform vec3 pointColor[8];
uniform float pointRange[8];
// The styled look (a scene environment).
uniform int styled;
uniform vec3 ambientSky;
uniform vec3 ambientGround;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform float exposure;
uniform vec3 sunGlow;
uniform vec3 sunDirection;
uniform int shadowOn;
uniform float shadowStrength;
uniform mat4 lightViewProjection;
uniform sampler2DShadow shadowMap;
out vec4 fragment;
float speckle(vec3 p) { return fract(sin(dot(floor(p * 12.0), vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
float sunLight(vec3 n) {
    if (shadowOn == 0) return 1.0;
    // A little along the normal, against acne on faces lit at a grazing angle.
    vec4 l = lightViewProjection * vec4(worldPosition + n * 0.08, 1.0);
    vec3 p = l.xyz / l.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // 3 x 3 filtered taps, each itself a bilinear compare.
    vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) lit += texture(shadowMap, vec3(p.xy + vec2(x, y) * texel * 1.2, p.z));
    lit /= 9.0;
    // Shadows fade out towards the edge of the map instead of ending in a line.
    float edge = max(abs(p.x - 0.5), abs(p.y - 0.5)) * 2.0;
    return mix(lit, 1.0, smoothstep(0.85, 1.0, edge));
}
void main() {
    if (slice > 0.0 && speckle(localPosition) < slice) discard;
    vec3 n = normalize(worldNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(eye - worldPosition);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
    if (styled == 0) {
        vec3 light = ambient;
        for (int i = 0; i < directionalCount; ++i) light += directionalColor[i] * max(dot(n, -directionalDir[i]), 0.0);
        for (int i = 0; i < pointCount; ++i) {
            vec3 d = pointPos[i] - worldPosition;
            float dist = length(d);
            float fade = clamp(1.0 - dist / max(pointRange[i], 0.001), 0.0, 1.0);
            light += pointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fade * fade;
        }
        fragment = vec4(surfaceColor.rgb * light + rimColor.rgb * rimColor.a * rim, surfaceColor.a);
        return;
    }
    vec3 albedo = toLinear(surfaceColor.rgb);
    vec3 light = mix(ambientGround, ambientSky, n.y * 0.5 + 0.5);
    for (int i = 0; i < directionalCount; ++i) {
        float facing = max(dot(n, -directionalDir[i]), 0.0);
        float shade = i == 0 ? mix(1.0 - shadowStrength, 1.0, sunLight(n)) : 1.0;
        light += toLinear(directionalColor[i]) * facing * shade;
    }
    for (int i = 0; i < pointCount; ++i) {
        vec3 d = pointPos[i] - worldPosition;
        float dist = length(d);
        float fade = clamp(1.0 - dist / max(pointRange[i], 0.001), 0.0, 1.0);
        light += toLinear(pointColor[i]) * max(dot(n, d / max(dist, 0.0001)), 0.0) * fade * fade;
    }
    vec3 color = albedo * light + toLinear(rimColor.rgb) * rimColor.a * rim;
    // Distance fog, warmer towards the sun.
    vec3 view = worldPosition - eye;
    float distance = length(view);
    vec3 air = fogColor + sunGlow * 0.35 * pow(max(dot(view / max(distance, 0.001), -sunDirection), 0.0), 8.0);
    color = mix(color, air, fogAmount(distance, fogRange));
    fragment = vec4(present(color, exposure), surfaceColor.a);
}
)";

// Position and model matrix keep the locations they have in the world shader, so the same vertex
// and instance layout can feed both programs. Here `viewProjection` has to be the light's matrix,
// the one the world shader gets as `lightViewProjection`; otherwise the depth lookups would not
// line up.
const char* shadowVertexSource = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 3) in mat4 model;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * model * vec4(position, 1.0); }
)";

// The body is empty because the depth value is written without any help from the shader, and a
// shadow map needs no colour.
const char* shadowFragmentSource = R"(#version 330 core
void main() {}
)";

// One triangle over the whole screen, at the far plane.
const char* skyVertexSource = R"(#version 330 core
out vec2 ndc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel's far-plane point is taken back to world space, and the ray from the eye through it
// picks the colour. Below the horizon the ground colour is reached in full at `up` = -1/6.
// `sunSize` is the cosine of the disc's angular radius, not a length: 0.99985 is about one degree,
// and 1 or more draws no disc. The colours go into `present` without `toLinear`, so they are taken
// as linear already.
const char* skyFragmentSource = "#version 330 core\n" SUNDOWN_COMMON R"(
in vec2 ndc;
uniform mat4 inverseViewProjection;
uniform vec3 eye;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 ground;
uniform vec3 fogColor;
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform float sunSize;
uniform float exposure;
out vec4 fragment;
void main() {
    vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - eye);
    vec3 toSun = -sunDirection;
    float up = dir.y;
    vec3 sky = up >= 0.0 ? mix(horizon, zenith, pow(clamp(up, 0.0, 1.0), 0.55))
                         : mix(horizon, ground, clamp(-up * 6.0, 0.0, 1.0));
    // The sky meets the fog at the horizon, so the far world melts into it.
    sky = mix(sky, fogColor, 1.0 - smoothstep(0.0, 0.18, abs(up)));
    float facing = max(dot(dir, toSun), 0.0);
    sky += sunColor * (0.35 * pow(facing, 8.0) + 0.6 * pow(facing, 64.0));
    if (sunSize < 1.0) {
        float disc = smoothstep(sunSize - 0.00004, sunSize + 0.00004, facing);
        sky = mix(sky, sunColor * 4.0, disc);
    }
    fragment = vec4(present(sky, exposure), 1.0);
}
)";

// The quad faces the camera because its offsets run along the camera's right and up axes. The
// turn, in radians, is applied to the corner before `size` stretches it along those axes. Corners
// are expected from -0.5 to 0.5, which makes `uv` run from -1 to 1 and puts radius 1 at the middle
// of each edge.
const char* billboardVertexSource = R"(#version 330 core
layout(location = 0) in vec2 corner;
layout(location = 1) in vec3 centre;
layout(location = 2) in vec2 size;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 extra; // turn, shape, additive
uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
out vec2 uv;
out vec4 tint;
out vec3 worldPosition;
flat out float shape;
flat out float additive;
void main() {
    float c = cos(extra.x), s = sin(extra.x);
    vec2 p = vec2(corner.x * c - corner.y * s, corner.x * s + corner.y * c) * size;
    worldPosition = centre + cameraRight * p.x + cameraUp * p.y;
    uv = corner * 2.0;
    tint = color;
    shape = extra.y;
    additive = extra.z;
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
}
)";

// `shape` arrives as a float and is sorted by thresholds: 0 fills the quad, 1 is a soft glow and 2
// a disc with a narrow smooth edge. For the glow, a radius of 0.75 leaves 0.25 to the power 1.5 =
// 0.125 of the alpha. Fog blends ordinary billboards towards the air colour, while additive ones
// also lose alpha, since they would otherwise add the fog's light on top of what is behind. The
// output needs the blend function GL_ONE, GL_ONE_MINUS_SRC_ALPHA.
const char* billboardFragmentSource = "#version 330 core\n" SUNDOWN_COMMON R"(
in vec2 uv;
in vec4 tint;
in vec3 worldPosition;
flat in float shape;
flat in float additive;
uniform vec3 eye;
uniform int styled;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform float exposure;
uniform vec3 sunGlow;
uniform vec3 sunDirection;
out vec4 fragment;
void main() {
    float r = length(uv);
    float alpha = tint.a;
    if (shape > 1.5) alpha *= 1.0 - smoothstep(0.92, 1.0, r);
    else if (shape > 0.5) alpha *= pow(clamp(1.0 - r, 0.0, 1.0), 1.5);
    if (alpha <= 0.002) discard;
    vec3 color = tint.rgb;
    if (styled != 0) {
        // The same air as the world's: warmer towards the sun.
        vec3 view = worldPosition - eye;
        float distance = length(view);
        vec3 air = fogColor + sunGlow * 0.35 * pow(max(dot(view / max(distance, 0.001), -sunDirection), 0.0), 8.0);
        float fog = fogAmount(distance, fogRange);
        color = present(mix(toLinear(color), air, fog), exposure);
        if (additive > 0.5) alpha *= 1.0 - fog;
    }
    // Premultiplied: additive ones leave the destination's share whole.
    fragment = vec4(color * alpha, additive > 0.5 ? 0.0 : alpha);
}
)";

#undef SUNDOWN_COMMON

// Returns the shader's name, which the caller must delete, or 0 with `error` set. Zero can stand
// for failure because OpenGL never gives it to a shader. The null length array means `source` has
// to be null-terminated.
unsigned compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        // OpenGL cuts a longer log to the buffer and still terminates it, so it can be appended as
        // a C string.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader did not compile: ") + log;
        // The caller only receives 0 and could not free the shader later.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// The caller owns the returned program and has to delete it. `error` is written only on failure,
// so the result, not the string, tells success.
unsigned Shaders::link(const char* vertex, const char* fragment, std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        // The vertex shader already exists at this point and has no other owner.
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; OpenGL keeps it until the program goes. Doing it
    // before the status check covers both the success and the failure exit.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    // Two shaders that compile on their own can still fail here, for example when an `in` and its
    // `out` differ in type.
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader did not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// This and the accessors below return pointers to string literals, which live as long as the
// program runs and must not be freed.
const char* Shaders::worldVertex() {
    return worldVertexSource;
}
// The light arrays in this source are fixed at 4 and 8 entries, equal to `maxDirectionalLights`
// and `maxPointLights` in `SceneRenderer`. Raising a limit there means enlarging the arrays here,
// because the loops trust the counts they are given.
const char* Shaders::worldFragment() {
    return worldFragmentSource;
}
const char* Shaders::shadowVertex() {
    return shadowVertexSource;
}
const char* Shaders::shadowFragment() {
    return shadowFragmentSource;
}
// Builds its triangle from `gl_VertexID` alone: draw three vertices with no attributes, though a
// core profile still wants a vertex array bound. Its depth is exactly 1, so against a depth buffer
// cleared to 1 it needs a test that accepts equal values, or none.
const char* Shaders::skyVertex() {
    return skyVertexSource;
}
const char* Shaders::skyFragment() {
    return skyFragmentSource;
}
const char* Shaders::billboardVertex() {
    return billboardVertexSource;
}
const char* Shaders::billboardFragment() {
    return billboardFragmentSource;
}

} // namespace sundown::window
