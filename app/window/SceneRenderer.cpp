/*
 * Draws the scene with one shader program and instancing. create builds the program, looks up its
 * uniforms and uploads each primitive shape once, with a second, initially empty buffer for
 * per-instance data. draw then gathers lights and renderers once per frame, and for every camera
 * sorts the visible renderers into one batch per shape, uploads each batch and draws it with a
 * single call. The attribute locations in the vertex shader, the Instance struct and the attribute
 * setup in create describe the same layout and must change together.
 */
#include "app/window/SceneRenderer.h"

#include "app/window/GlFunctions.h"
#include "app/window/MeshBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <cstring>
#include <vector>

namespace sundown::window {

namespace {

// A mat4 attribute takes four locations, so model fills 2 to 5 and the next free one is 6. The
// normal matrix arrives as three separate columns and is put together again in main. The flat
// outputs are the same for a whole instance, so they need no interpolation.
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
// One set per drawn renderer (instanced).
layout(location = 2) in mat4 model;
layout(location = 6) in vec3 normalColumn0;
layout(location = 7) in vec3 normalColumn1;
layout(location = 8) in vec3 normalColumn2;
layout(location = 9) in vec4 instanceBase;
layout(location = 10) in vec4 instanceRim;
layout(location = 11) in float instanceSlice;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 localPosition;
flat out vec4 baseColor;
flat out vec4 rimColor;
flat out float slice;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(mat3(normalColumn0, normalColumn1, normalColumn2) * normal);
    localPosition = position;
    baseColor = instanceBase;
    rimColor = instanceRim;
    slice = instanceSlice;
    gl_Position = viewProjection * world;
}
)";

// The array sizes 4 and 8 must match maxDirectionalLights and maxPointLights. A point light fades
// with the square of the remaining range: at distance 5 with range 10, fade is 0.5 and the light
// counts 0.25. The rim term is 0 where the surface faces the eye and 1 at its outline, and it is
// added after lighting, so it glows in the dark too. speckle gives each cell of 1/12 local unit a
// value from 0 up to but not including 1, so the pattern sticks to the object: slice 0 cuts
// nothing and slice 1 cuts everything.
const char* fragmentSource = R"(#version 330 core
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 localPosition;
flat in vec4 baseColor;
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
out vec4 fragment;
float speckle(vec3 p) { return fract(sin(dot(floor(p * 12.0), vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
void main() {
    if (slice > 0.0 && speckle(localPosition) < slice) discard;
    vec3 n = normalize(worldNormal);
    vec3 light = ambient;
    for (int i = 0; i < directionalCount; ++i) light += directionalColor[i] * max(dot(n, -directionalDir[i]), 0.0);
    for (int i = 0; i < pointCount; ++i) {
        vec3 d = pointPos[i] - worldPosition;
        float dist = length(d);
        float fade = clamp(1.0 - dist / max(pointRange[i], 0.001), 0.0, 1.0);
        light += pointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fade * fade;
    }
    vec3 toEye = normalize(eye - worldPosition);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
    fragment = vec4(baseColor.rgb * light + rimColor.rgb * rimColor.a * rim, baseColor.a);
}
)";

// Returns 0 on failure, which OpenGL never uses as a shader name, so callers can test the result
// directly. On success the caller owns the shader and must delete it.
unsigned compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader did not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// Needs the context that create used to be current still. A zero program_ means that create never
// ran or failed; the meshes are made only after a successful link, so there is nothing to free
// then.
SceneRenderer::~SceneRenderer() {
    if (!program_) return;
    for (Mesh& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
        glDeleteBuffers(1, &mesh.instances);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    glDeleteProgram(program_);
}

bool SceneRenderer::create(std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The program keeps attached shaders alive, so these calls only mark them to go away together
    // with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("shader did not link: ") + log;
        glDeleteProgram(program_);
        // Back to zero, so that draw and the destructor treat the renderer as not created.
        program_ = 0;
        return false;
    }
    // A name that the linked program does not use gives -1, and OpenGL silently ignores uploads to
    // that location. For an array, the plain name gives the location of its first element, from
    // which draw uploads as many elements as it needs.
    auto at = [&](const char* name) { return glGetUniformLocation(program_, name); };
    viewProjection_ = at("viewProjection");
    eye_ = at("eye");
    ambient_ = at("ambient");
    directionalCount_ = at("directionalCount");
    directionalDir_ = at("directionalDir");
    directionalColor_ = at("directionalColor");
    pointCount_ = at("pointCount");
    pointPos_ = at("pointPos");
    pointColor_ = at("pointColor");
    pointRange_ = at("pointRange");

    // The array index is also the PrimitiveMesh value, and draw finds a renderer's mesh by the
    // same number.
    for (int i = 0; i < static_cast<int>(meshes_.size()); ++i) {
        const MeshData data = MeshBuilder::build(static_cast<render::PrimitiveMesh>(i));
        Mesh& mesh = meshes_[static_cast<std::size_t>(i)];
        glGenVertexArrays(1, &mesh.vao);
        // From here on the vertex array records the attribute setup and the index buffer binding,
        // so draw only has to bind the vertex array again.
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Each vertex is six floats, position then normal: the stride is 24 bytes and the normal
        // starts at byte 12. The pointer calls remember the buffer bound to GL_ARRAY_BUFFER at
        // that moment, so they must come before the instance buffer is bound below.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        mesh.indexCount = static_cast<int>(data.indices.size());
        glGenBuffers(1, &mesh.instances);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        const GLsizei stride = sizeof(Instance);
        // Describes one field of Instance. The divisor of 1 moves the attribute on once per
        // instance instead of once per vertex.
        auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
            glVertexAttribDivisor(location, 1);
        };
        for (GLuint column = 0; column < 4; ++column)
            attribute(2 + column, 4, offsetof(Instance, model) + column * 4 * sizeof(float));
        // With 4-byte floats, normal starts after the 16 floats of model, at byte 64, so its last
        // column is at 64 + 2 * 12 = 88.
        for (GLuint column = 0; column < 3; ++column)
            attribute(6 + column, 3, offsetof(Instance, normal) + column * 3 * sizeof(float));
        attribute(9, 4, offsetof(Instance, base));
        attribute(10, 4, offsetof(Instance, rim));
        attribute(11, 1, offsetof(Instance, slice));
    }
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::draw(engine::Engine& engine, int width, int height) {
    drawn_ = 0;
    glViewport(0, 0, width, height);
    const std::vector<render::Camera*> cameras = render::Camera::allInDrawOrder();
    const engine::Color sky =
        cameras.empty() ? engine::Color{0.18f, 0.16f, 0.2f, 1} : cameras.front()->backgroundColor;
    // Clears before the early return below, so the window shows a plain background even without a
    // camera or a program. The first camera gets this full clear whatever its clearFlags say.
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cameras.empty() || !program_) return;

    std::vector<engine::Vector3> dirDirection, dirColor, pointPosition, pointColor;
    std::vector<float> pointRange;
    for (render::Light* light : engine.findObjectsOfType<render::Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        const engine::Vector3 color =
            engine::Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
        // Lights beyond the limit are skipped in the order the engine lists them, not by
        // brightness or distance. The vectors of one light type grow together, so the same index
        // means the same light in each.
        if (light->type == render::LightType::Directional && dirDirection.size() < maxDirectionalLights) {
            dirDirection.push_back(glm::normalize(light->transform().forward()));
            dirColor.push_back(color);
        } else if (light->type == render::LightType::Point && pointPosition.size() < maxPointLights) {
            pointPosition.push_back(light->transform().position());
            pointColor.push_back(color);
            pointRange.push_back(light->range);
        }
    }

    // Every renderer once; each camera then takes the ones on its layers.
    drawables_.clear();
    for (render::MeshRenderer* renderer : engine.findObjectsOfType<render::MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const auto meshIndex = static_cast<std::size_t>(renderer->mesh);
        // batches_ is indexed with this number unchecked later on, so a value outside the known
        // shapes has to be dropped here.
        if (meshIndex >= meshes_.size()) continue;
        Drawable d;
        d.mesh = meshIndex;
        d.layer = renderer->gameObject().layer();
        Instance& instance = d.instance;
        const engine::Matrix4 model = renderer->transform().localToWorldMatrix();
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
        // a scale of 2 along X halves a normal's X part, where the model matrix would double it.
        // The vertex shader normalizes the result.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        std::memcpy(instance.model, glm::value_ptr(model), sizeof instance.model);
        std::memcpy(instance.normal, glm::value_ptr(normalMatrix), sizeof instance.normal);
        const render::Material& material = *renderer->sharedMaterial();
        const engine::Color base = material.mainColor();
        const engine::Color rim = material.getColor("_RimColor");
        instance.base[0] = base.r, instance.base[1] = base.g, instance.base[2] = base.b,
        instance.base[3] = base.a;
        instance.rim[0] = rim.r, instance.rim[1] = rim.g, instance.rim[2] = rim.b, instance.rim[3] = rim.a;
        instance.slice = material.getFloat("_SliceAmount");
        drawables_.push_back(d);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The view is mirrored to keep +X on the right, which flips the winding; we draw both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform3f(ambient_, 0.25f, 0.25f, 0.28f);
    glUniform1i(directionalCount_, static_cast<GLint>(dirDirection.size()));
    // The guard is needed because element 0 of an empty vector must not be touched. With a count
    // of zero the shader never reads the arrays, so old values in them do no harm.
    if (!dirDirection.empty()) {
        glUniform3fv(directionalDir_, static_cast<GLsizei>(dirDirection.size()),
                     glm::value_ptr(dirDirection[0]));
        glUniform3fv(directionalColor_, static_cast<GLsizei>(dirColor.size()), glm::value_ptr(dirColor[0]));
    }
    glUniform1i(pointCount_, static_cast<GLint>(pointPosition.size()));
    if (!pointPosition.empty()) {
        glUniform3fv(pointPos_, static_cast<GLsizei>(pointPosition.size()), glm::value_ptr(pointPosition[0]));
        glUniform3fv(pointColor_, static_cast<GLsizei>(pointColor.size()), glm::value_ptr(pointColor[0]));
        glUniform1fv(pointRange_, static_cast<GLsizei>(pointRange.size()), pointRange.data());
    }

    // A window of zero height would otherwise divide by zero. 1280 by 720 gives about 1.78.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    for (std::size_t c = 0; c < cameras.size(); ++c) {
        const render::Camera& camera = *cameras[c];
        if (c > 0) {
            // Later cameras draw over the earlier ones: a weapon camera keeps the world's colours.
            if (camera.clearFlags == render::CameraClear::SolidColor) {
                glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            } else if (camera.clearFlags == render::CameraClear::DepthOnly) {
                glClear(GL_DEPTH_BUFFER_BIT);
            }
        }
        // Matrices multiply column vectors, so the view is applied first and the projection
        // second.
        const engine::Matrix4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
        const engine::Vector3 eye = camera.transform().position();
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(eye_, 1, glm::value_ptr(eye));

        // clear keeps the vectors' memory, so batches of similar size need no new allocation in
        // later cameras and frames.
        for (auto& batch : batches_)
            batch.clear();
        for (const Drawable& d : drawables_)
            if (camera.drawsLayer(d.layer)) batches_[d.mesh].push_back(d.instance);
        // One instanced draw per primitive shape.
        for (std::size_t i = 0; i < meshes_.size(); ++i) {
            const auto& batch = batches_[i];
            if (batch.empty()) continue;
            const Mesh& mesh = meshes_[i];
            glBindVertexArray(mesh.vao);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
            // Replaces the buffer's contents under the same name, so the attribute pointers
            // recorded in the vertex array stay valid. The driver can hand out new storage instead
            // of waiting for an earlier draw that still reads the old data.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Instance)),
                         batch.data(), GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.size()));
            // Counts per camera: a renderer seen by two cameras adds 2.
            drawn_ += static_cast<int>(batch.size());
        }
    }
    // Unbound so that later buffer and attribute calls cannot change the last mesh's vertex array.
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

} // namespace sundown::window
