/*
 * Draws the particle systems' current list as soft round sprites that face the camera, one
 * instanced quad per particle. `create` builds the shader program, the vertex array and the two
 * buffers and has to succeed, with a GL context current, before `draw` is used. `draw` sorts the
 * particles into two batches by blend mode, uploads each to the shared instance buffer and draws
 * it over what is already in the frame, testing against its depth.
 */
#include "app/window/ParticlePainter.h"

#include "app/window/GlFunctions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystems.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace sundown::window {

namespace {

// Corners run from -0.5 to 0.5, so `centreSize.w` is the quad's full width in world units.
// Offsetting along the camera's right and up turns the quad towards the viewer, and `uv` spans -1
// to 1 for the round falloff.
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 centreSize;
layout(location = 2) in vec4 colour;
uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
out vec2 uv;
out vec4 tint;
void main() {
    vec3 world = centreSize.xyz + (cameraRight * corner.x + cameraUp * corner.y) * centreSize.w;
    uv = corner * 2.0;
    tint = colour;
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

const char* fragmentSource = R"(#version 330 core
in vec2 uv;
in vec4 tint;
out vec4 fragment;
void main() {
    float d = dot(uv, uv);
    if (d > 1.0) discard;
    float soft = (1.0 - d) * (1.0 - d);
    fragment = vec4(tint.rgb, tint.a * soft);
}
)";

// Returns a shader the caller must delete, or 0 with `error` filled in and the failed shader
// already deleted.
unsigned compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("particle shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The memory layout is read directly by the vertex attributes set up in `create`: centre and size
// first, colour 16 bytes in, 32 bytes per particle. A change here needs the same change there.
struct Instance {
    float centreSize[4];
    float colour[4];
};

} // namespace

ParticlePainter::~ParticlePainter() {
    // The checks skip whatever was not created, so a painter without GL objects makes no GL call
    // here.
    if (program_) glDeleteProgram(program_);
    if (quad_) glDeleteBuffers(1, &quad_);
    if (instances_) glDeleteBuffers(1, &instances_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ParticlePainter::create(std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The linked program keeps what it needs; the attached shaders are freed together with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "particle shader does not link";
        return false;
    }
    viewProjection_ = glGetUniformLocation(program_, "viewProjection");
    cameraRight_ = glGetUniformLocation(program_, "cameraRight");
    cameraUp_ = glGetUniformLocation(program_, "cameraUp");

    // Ordered for a triangle strip: bottom left, bottom right, top left, top right.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &quad_);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &instances_);
    // Each attribute pointer remembers the buffer bound when it is set, so the instance buffer
    // must be bound before attributes 1 and 2. Its storage is supplied later, in `draw`.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), nullptr);
    // A divisor of 1 advances the attribute once per particle, while the corners advance per
    // vertex.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, colour)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return true;
}

void ParticlePainter::draw(engine::Engine& engine, int width, int height) {
    drawn_ = 0;
    auto* systems = engine.subsystem<render::ParticleSystems>();
    render::Camera* camera = render::Camera::main();
    // Leaves before any GL state is touched, with the count already at 0.
    if (!program_ || !systems || !camera || systems->drawList().empty()) return;

    const auto& list = systems->drawList();
    std::vector<Instance> covering, adding;
    for (const auto& b : list) {
        // Within each batch, particles keep the order of the draw list.
        Instance i{{b.position.x, b.position.y, b.position.z, b.size},
                   {b.color.r, b.color.g, b.color.b, b.color.a}};
        (b.additive ? adding : covering).push_back(i);
    }

    // A window of zero height would otherwise divide by zero.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const engine::Matrix4 viewProjection = camera->projectionMatrix(aspect) * camera->viewMatrix();
    const engine::Vector3 right = camera->transform().right();
    const engine::Vector3 up = camera->transform().up();

    glViewport(0, 0, width, height);
    // Particles are hidden by nearer geometry already in the depth buffer, but write no depth, so
    // their transparent quads do not cut holes in one another.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(cameraRight_, 1, glm::value_ptr(right));
    glUniform3fv(cameraUp_, 1, glm::value_ptr(up));
    glBindVertexArray(vao_);
    // The vertex array does not record this binding, and the upload below needs it.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    auto paint = [&](const std::vector<Instance>& batch) {
        if (batch.empty()) return;
        // Replaces the buffer's whole storage, which lets the second batch reuse it after the
        // first has been drawn.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Instance)), batch.data(),
                     GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.size()));
        drawn_ += static_cast<int>(batch.size());
    };
    // Covering particles blend over the background and go first; additive ones then brighten the
    // result. At alpha 0.5, a source of 0.8 over 0.4 gives 0.6 when covering and 0.8 when adding.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    paint(covering);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    paint(adding);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
    glUseProgram(0);
    // Depth writes must come back on, as clearing the depth buffer has no effect while they are
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

} // namespace sundown::window
