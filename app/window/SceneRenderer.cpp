/*
 * Draws the whole scene once per frame with OpenGL: meshes, terrain, sky and billboards, with one
 * shadow map for the sun. create() has to succeed first, since it builds the programs, the
 * primitive meshes and the shadow target. A frame then runs gather(), which turns the engine's
 * objects into plain lists of lights, drawables and terrains, then prepareFarPropLight() and
 * renderShadowMap(), which use those lists, and last a loop over the cameras that culls, sorts and
 * draws from them. The passes share GL state as well as members: each relies on the program,
 * depth, blend and cull settings left by the steps before it.
 */
#include "app/window/SceneRenderer.h"

#include "app/window/GlFunctions.h"
#include "app/window/MeshBuilder.h"
#include "app/window/Shaders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshData.h"
#include "platform/mesh/MeshLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SceneEnvironment.h"
#include "platform/terrain/Terrain.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <utility>

namespace sundown::window {

namespace {

// The primitives take the first slots of meshes_, so a PrimitiveMesh value below this count is
// also its mesh index. Meshes loaded by name follow from index 5 on.
constexpr int primitiveCount = 5;

using Clock = std::chrono::steady_clock;

// Turns a gamma colour into linear light with a plain 2.2 power, so 0.5 becomes about 0.218.
// Negative channels are raised to 0 first, because pow of a negative base with a fractional
// exponent gives NaN. Values above 1 pass through and grow.
engine::Vector3 linear(const engine::Color& c) {
    return {std::pow(std::max(c.r, 0.0f), 2.2f), std::pow(std::max(c.g, 0.0f), 2.2f),
            std::pow(std::max(c.b, 0.0f), 2.2f)};
}

// Takes six floats per vertex, position then normal, and splits them into the separate arrays
// uploadMesh reads.
mesh::MeshData fromInterleaved(const MeshData& data) {
    mesh::MeshData out;
    // The test on i + 5 leaves out an incomplete vertex at the end: with 14 floats, i = 0 and 6
    // are read and i = 12 is not.
    for (std::size_t i = 0; i + 5 < data.vertices.size(); i += 6) {
        out.positions.emplace_back(data.vertices[i], data.vertices[i + 1], data.vertices[i + 2]);
        out.normals.emplace_back(data.vertices[i + 3], data.vertices[i + 4], data.vertices[i + 5]);
        // White keeps the mesh's average colour neutral, so in gather a far primitive's albedo
        // comes out as its material's tint. The entry is needed too, as uploadMesh reads one
        // colour for every position.
        out.colors.push_back(engine::Color::white());
    }
    out.indices = data.indices;
    out.updateBounds();
    return out;
}

} // namespace

// Needs the GL context still current. create() makes program_ before anything else, so a zero
// program_ means there is nothing to delete, and no GL function is called.
SceneRenderer::~SceneRenderer() {
    if (!program_) return;
    for (GpuMesh& mesh : meshes_)
        freeMesh(mesh);
    for (auto& [terrain, gpu] : terrains_)
        freeMesh(gpu.mesh);
    glDeleteBuffers(1, &billboardQuad_);
    glDeleteBuffers(1, &billboardInstances_);
    glDeleteVertexArrays(1, &billboardVao_);
    glDeleteVertexArrays(1, &skyVao_);
    // These are already zero when createShadowTarget gave up on shadows.
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
    // A create() that stopped halfway leaves the later programs at zero.
    for (unsigned p : {program_, shadowProgram_, skyProgram_, billboardProgram_})
        if (p) glDeleteProgram(p);
}

// GL ignores the name 0 in these delete calls, so a mesh that was never uploaded may be passed.
// The reset to an empty GpuMesh makes a second call harmless and gives gatherTerrains its sign,
// vao == 0, that an upload is due.
void SceneRenderer::freeMesh(GpuMesh& mesh) {
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
    glDeleteBuffers(1, &mesh.instances);
    glDeleteVertexArrays(1, &mesh.vao);
    mesh = GpuMesh{};
}

// Call once with a current context. It stops at the first program that fails to link and returns
// false with program_ possibly already set. Missing shadow support does not make it fail.
bool SceneRenderer::create(std::string& error) {
    program_ = Shaders::link(Shaders::worldVertex(), Shaders::worldFragment(), error);
    if (!program_) return false;
    shadowProgram_ = Shaders::link(Shaders::shadowVertex(), Shaders::shadowFragment(), error);
    if (!shadowProgram_) return false;
    skyProgram_ = Shaders::link(Shaders::skyVertex(), Shaders::skyFragment(), error);
    if (!skyProgram_) return false;
    billboardProgram_ = Shaders::link(Shaders::billboardVertex(), Shaders::billboardFragment(), error);
    if (!billboardProgram_) return false;

    // Locations are looked up once, as they stay fixed for a linked program. A name that the
    // program does not use gives -1, and glUniform calls on -1 do nothing.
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
    styled_ = at("styled");
    ambientSky_ = at("ambientSky");
    ambientGround_ = at("ambientGround");
    fogColor_ = at("fogColor");
    fogRange_ = at("fogRange");
    exposure_ = at("exposure");
    shadowMap_ = at("shadowMap");
    lightMatrix_ = at("lightViewProjection");
    shadowOn_ = at("shadowOn");
    shadowStrength_ = at("shadowStrength");
    sunGlow_ = at("sunGlow");
    sunDir_ = at("sunDirection");
    shadowViewProjection_ = glGetUniformLocation(shadowProgram_, "viewProjection");
    auto sky = [&](const char* name) { return glGetUniformLocation(skyProgram_, name); };
    skyInverse_ = sky("inverseViewProjection");
    skyEye_ = sky("eye");
    skyZenith_ = sky("zenith");
    skyHorizon_ = sky("horizon");
    skyGround_ = sky("ground");
    skySunDir_ = sky("sunDirection");
    skySunColor_ = sky("sunColor");
    skySunSize_ = sky("sunSize");
    skyExposure_ = sky("exposure");
    skyFog_ = sky("fogColor");
    auto bb = [&](const char* name) { return glGetUniformLocation(billboardProgram_, name); };
    bbViewProjection_ = bb("viewProjection");
    bbRight_ = bb("cameraRight");
    bbUp_ = bb("cameraUp");
    bbEye_ = bb("eye");
    bbStyled_ = bb("styled");
    bbFogColor_ = bb("fogColor");
    bbFogRange_ = bb("fogRange");
    bbExposure_ = bb("exposure");
    bbSunGlow_ = bb("sunGlow");
    bbSunDir_ = bb("sunDirection");

    // Sized before the uploads so that slot i holds primitive i, which meshIndexFor counts on when
    // it returns the primitive number unchanged.
    meshes_.resize(primitiveCount);
    for (int i = 0; i < primitiveCount; ++i)
        uploadMesh(fromInterleaved(MeshBuilder::build(static_cast<render::PrimitiveMesh>(i))),
                   meshes_[static_cast<std::size_t>(i)]);

    // Stays without attributes: drawSky issues three vertices with no buffer behind them, but a
    // core profile context still wants a vertex array bound to draw.
    glGenVertexArrays(1, &skyVao_);
    // Billboards: one unit quad, one instance per billboard (centre, size, colour, turn, shape).
    glGenVertexArrays(1, &billboardVao_);
    glBindVertexArray(billboardVao_);
    // Two triangles of three corners, centred on the origin with side 1, so multiplying a corner
    // by the size gives offsets of half the width and height on either side.
    const float quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenBuffers(1, &billboardQuad_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &billboardInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardInstances_);
    // 3 + 2 + 4 + 3 = 12 floats. drawBillboards packs its data in this order, so a change here has
    // to be made there and in the billboard shader's inputs as well.
    const GLsizei stride = 12 * sizeof(float);
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        // A divisor of 1 moves the attribute on once per billboard. Location 0, the quad's corner,
        // keeps the default 0 and moves on per vertex.
        glVertexAttribDivisor(location, 1);
    };
    attribute(1, 3, 0); // centre
    attribute(2, 2, 3); // size
    attribute(3, 4, 5); // colour
    attribute(4, 3, 9); // turn (radians), shape, additive
    glBindVertexArray(0);
    return createShadowTarget();
}

// Makes a depth-only framebuffer for the sun's view. It returns true in both outcomes: when the
// framebuffer is not complete the two names are set to zero, and renderShadowMap takes that as the
// sign to skip its pass.
bool SceneRenderer::createShadowTarget() {
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize, shadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a shadow sampler returns how a reference depth compares with the stored
    // one, not the depth itself. GL_LEQUAL makes that 1 (lit) when the reference is no farther
    // than the stored depth. Together with linear filtering, drivers usually blend neighbouring
    // results, which softens the edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // There is no colour attachment, and a draw or read buffer that names a missing one would make
    // the framebuffer incomplete on GL 3.3.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!complete) {
        // No shadows on this driver; everything else still draws.
        glDeleteFramebuffers(1, &shadowFbo_);
        glDeleteTextures(1, &shadowTexture_);
        shadowFbo_ = shadowTexture_ = 0;
    }
    return true;
}

// Interleaves the vertices, works out the surface and average colour that far billboards need, and
// records the attribute layout in a new vertex array. It creates new GL names without deleting old
// ones, so a mesh in use has to go through freeMesh first. Normals and colours must be as long as
// positions, since all three are read with the same index.
int SceneRenderer::uploadMesh(const mesh::MeshData& data, GpuMesh& mesh) {
    std::vector<float> vertices;
    vertices.reserve(data.positions.size() * 10);
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const auto& p = data.positions[i];
        const auto& n = data.normals[i];
        const auto& c = data.colors[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    // The average is weighted by area, each corner carrying a third of its triangle. A red
    // triangle of area 2 beside a blue one of area 1 gives two thirds red and one third blue,
    // however many vertices each part has.
    glm::vec4 colorSum(0);
    float areaSum = 0;
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
        // An index past the end would read outside the arrays, so that triangle adds neither
        // colour nor area.
        if (a >= data.positions.size() || b >= data.positions.size() || c >= data.positions.size()) continue;
        const float area = 0.5f * glm::length(glm::cross(data.positions[b] - data.positions[a],
                                                         data.positions[c] - data.positions[a]));
        for (std::uint32_t v : {a, b, c}) {
            const engine::Color& col = data.colors[v];
            colorSum += glm::vec4(col.r, col.g, col.b, col.a) * (area / 3.0f);
        }
        areaSum += area;
    }
    mesh.surface = areaSum;
    // A mesh without area keeps the average GpuMesh starts with, which avoids a division by zero.
    if (areaSum > 0) {
        colorSum /= areaSum;
        mesh.average = {colorSum.r, colorSum.g, colorSum.b, colorSum.a};
    }
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.ibo);
    // The element buffer binding is stored in the vertex array, so this has to happen while
    // mesh.vao is bound. Draws then need to bind only the vertex array to find their indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei vertexStride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vertexStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vertexStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, vertexStride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    mesh.indexCount = static_cast<int>(data.indices.size());
    mesh.boundsMin = data.boundsMin;
    mesh.boundsMax = data.boundsMax;
    // Gets its name here but no data. The attribute pointers below remember the buffer, so
    // drawBatches and drawTerrain can refill it before each draw without setting the layout again.
    glGenBuffers(1, &mesh.instances);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    const GLsizei stride = sizeof(Instance);
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column: the model fills 3 to 6 and the normal
    // matrix 7 to 9. Column 2 of the model, for example, is location 5 and starts 32 bytes into
    // it.
    for (GLuint column = 0; column < 4; ++column)
        attribute(3 + column, 4, offsetof(Instance, model) + column * 4 * sizeof(float));
    for (GLuint column = 0; column < 3; ++column)
        attribute(7 + column, 3, offsetof(Instance, normal) + column * 3 * sizeof(float));
    attribute(10, 4, offsetof(Instance, base));
    attribute(11, 4, offsetof(Instance, rim));
    attribute(12, 1, offsetof(Instance, slice));
    // Unbinding keeps a later element buffer binding from being recorded into this mesh.
    glBindVertexArray(0);
    return 0;
}

// An asset name wins over the primitive number, and -1 means there is nothing to draw. Entries are
// not removed from meshes_ while the renderer lives, so an index handed out stays valid across
// frames.
int SceneRenderer::meshIndexFor(int primitive, const std::string& asset) {
    if (asset.empty()) return primitive >= 0 && primitive < primitiveCount ? primitive : -1;
    if (auto it = assetMeshes_.find(asset); it != assetMeshes_.end()) return it->second;
    int index = -1;
    if (auto data = mesh::MeshLibrary::get(asset)) {
        meshes_.emplace_back();
        uploadMesh(*data, meshes_.back());
        index = static_cast<int>(meshes_.size()) - 1;
    }
    // A failed load is remembered as -1 too, so a missing asset is looked up once and not again
    // for every renderer in every frame.
    assetMeshes_.emplace(asset, index);
    return index;
}

namespace {

// Writes one object's shader inputs into plain float arrays, whose order and sizes have to match
// the Instance attributes set up in uploadMesh.
void fillInstance(float* model, float* normal, float* base, float* rim, float& slice,
                  const engine::Matrix4& matrix, const render::Material& material) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
    // scale of (2, 1, 1) multiplies a normal by (0.5, 1, 1). The fourth column is dropped, since
    // moving an object does not turn its normals.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    std::memcpy(model, glm::value_ptr(matrix), 16 * sizeof(float));
    std::memcpy(normal, glm::value_ptr(normalMatrix), 9 * sizeof(float));
    const engine::Color b = material.mainColor();
    const engine::Color r = material.getColor("_RimColor");
    base[0] = b.r, base[1] = b.g, base[2] = b.b, base[3] = b.a;
    rim[0] = r.r, rim[1] = r.g, rim[2] = r.b, rim[3] = r.a;
    slice = material.getFloat("_SliceAmount");
}

} // namespace

// Rebuilds the frame's lists from the engine, so later passes need not search the scene again.
// Drawables keep a pointer to their material, not a copy, so materials must outlive the draw.
void SceneRenderer::gather(engine::Engine& engine) {
    lights_ = Lights{};
    for (render::Light* light : engine.findObjectsOfType<render::Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        const engine::Vector3 color =
            engine::Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
        // Lights past either limit are left out, in the order the engine lists them. That order
        // also matters for the first directional light, which serves as the sun for the shadows,
        // the sky and the glow.
        if (light->type == render::LightType::Directional &&
            lights_.dirDirection.size() < maxDirectionalLights) {
            // This is the way the light travels. Code that needs the direction towards the light
            // negates it, as prepareFarPropLight does.
            lights_.dirDirection.push_back(glm::normalize(light->transform().forward()));
            lights_.dirColor.push_back(color);
        } else if (light->type == render::LightType::Point && lights_.pointPosition.size() < maxPointLights) {
            lights_.pointPosition.push_back(light->transform().position());
            lights_.pointColor.push_back(color);
            lights_.pointRange.push_back(light->range);
        }
    }

    // Every renderer once; each camera then takes the ones on its layers and in its view.
    drawables_.clear();
    for (render::MeshRenderer* renderer : engine.findObjectsOfType<render::MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const int meshIndex = meshIndexFor(static_cast<int>(renderer->mesh), renderer->meshAsset);
        // Without this test, the -1 of an unknown mesh would index meshes_ below.
        if (meshIndex < 0) continue;
        Drawable& d = drawables_.emplace_back();
        d.mesh = meshIndex;
        d.layer = renderer->gameObject().layer();
        d.castShadows = renderer->castShadows;
        const render::Material& material = *renderer->sharedMaterial();
        d.material = &material;
        // The small margin counts an alpha that rounding left just under 1 as opaque. Transparent
        // objects are sorted and drawn singly, cast no shadow and do not turn into billboards.
        d.transparent = material.mainColor().a < 0.999f;
        const engine::Matrix4 model = renderer->transform().localToWorldMatrix();
        // Taken after meshIndexFor, which may add to meshes_ and so move its elements.
        const GpuMesh& mesh = meshes_[static_cast<std::size_t>(meshIndex)];
        if (renderer->billboardWhenFar && !d.transparent && renderer->billboardDistance > 0) {
            d.billboardDistance = renderer->billboardDistance;
            const engine::Color tint = material.mainColor();
            d.albedo = {mesh.average.r * tint.r, mesh.average.g * tint.g, mesh.average.b * tint.b, 1};
            // The scale's square, from the volume's change, takes the mesh's surface to the world's.
            const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(model))));
            // A uniform scale of 2 has determinant 8, cube root 2, and so 4 times the surface. For
            // uneven scales it is an estimate: (1, 1, 8) also counts as 2. The absolute value
            // above handles mirrored objects, whose determinant is negative.
            d.surface = mesh.surface * scale * scale;
        }
        render::Frustum::transformBox(model, mesh.boundsMin, mesh.boundsMax, d.centre, d.half);
        fillInstance(d.instance.model, d.instance.normal, d.instance.base, d.instance.rim, d.instance.slice,
                     model, material);
    }
    gatherTerrains(engine);
}

// Keeps one GPU mesh per active terrain between frames. Each found terrain is marked as seen, its
// chunks are uploaded again only when its version changed, and entries left unmarked are freed at
// the end. A terrain switched off is therefore dropped and built anew when it returns.
void SceneRenderer::gatherTerrains(engine::Engine& engine) {
    for (auto& [terrain, gpu] : terrains_)
        gpu.seen = false;
    for (terrain::Terrain* terrain : engine.findObjectsOfType<terrain::Terrain>()) {
        if (!terrain->isActiveAndEnabled()) continue;
        TerrainGpu& gpu = terrains_[terrain];
        gpu.seen = true;
        gpu.layer = terrain->gameObject().layer();
        // Only the terrain's position counts; its rotation and scale do not reach the drawn mesh.
        const engine::Matrix4 model = glm::translate(engine::Matrix4(1), terrain->transform().position());
        render::Material plain;
        fillInstance(gpu.instance.model, gpu.instance.normal, gpu.instance.base, gpu.instance.rim,
                     gpu.instance.slice, model, plain);
        // The instance data above is refreshed every frame, while the costly chunk meshes wait for
        // a new version. The vao test catches a new entry whose starting version happens to equal
        // the terrain's.
        if (gpu.version == terrain->version() && gpu.mesh.vao) continue;
        freeMesh(gpu.mesh);
        gpu.chunks.clear();
        // Every chunk in one buffer, each a range of indices: first all at full detail, then all
        // again coarse (for far away) in the same order.
        mesh::MeshData all;
        const int per = terrain->chunksPerSide();
        // With 4 chunks per side, full detail takes entries 0 to 15 and coarse 16 to 31, so chunk
        // cx = 1, cz = 2 is entry 9 and its coarse twin 25. draw() and renderShadowMap rely on
        // this fixed distance of half the list.
        for (int step : {1, coarseTerrainStep})
            for (int cz = 0; cz < per; ++cz)
                for (int cx = 0; cx < per; ++cx) {
                    const mesh::MeshData chunk = terrain->chunkMesh(cx, cz, step);
                    TerrainChunk& c = gpu.chunks.emplace_back();
                    // Read before the append below, while the size of the index list is still the
                    // place where this chunk's indices will begin.
                    c.first = static_cast<int>(all.indices.size());
                    c.count = static_cast<int>(chunk.indices.size());
                    engine::Vector3 min, max;
                    terrain->chunkBounds(cx, cz, min, max);
                    if (step > 1)
                        min.y -=
                            static_cast<float>(step) * std::max(terrain->spacingX(), terrain->spacingZ());
                    c.centre = (min + max) * 0.5f;
                    // The extra 0.1 gives a perfectly flat chunk some thickness for the frustum
                    // tests.
                    c.half = (max - min) * 0.5f + engine::Vector3(0.1f);
                    all.append(chunk, engine::Matrix4(1));
                }
        all.updateBounds();
        uploadMesh(all, gpu.mesh);
        gpu.version = terrain->version();
    }
    // erase returns the next entry, so the iterator moves on by itself only when nothing was
    // removed. The mesh has to be freed before the entry goes, as its GL names are held nowhere
    // else.
    for (auto it = terrains_.begin(); it != terrains_.end();) {
        if (!it->second.seen) {
            freeMesh(it->second.mesh);
            it = terrains_.erase(it);
        } else {
            ++it;
        }
    }
}

// The caller sets the program and all GL state. Indices of 0, 0, 3 give two draws, with two
// instances and one. An unsorted list would still draw correctly but in more calls, and objects
// with different materials can share a call because their colours travel in the instance.
void SceneRenderer::drawBatches(const std::vector<const Drawable*>& list, bool shadowPass) {
    // `list` is sorted by mesh: each run is one instanced draw.
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = start;
        const int meshIndex = list[start]->mesh;
        scratch_.clear();
        while (end < list.size() && list[end]->mesh == meshIndex)
            scratch_.push_back(list[end++]->instance);
        const GpuMesh& mesh = meshes_[static_cast<std::size_t>(meshIndex)];
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        // Giving the buffer a new store each time lets the driver leave the old one to draws still
        // in progress, so the same mesh can be drawn several times in a frame without waiting.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(Instance)),
                     scratch_.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(scratch_.size()));
        ++stats_.drawCalls;
        if (shadowPass) ++stats_.shadowDrawCalls;
        // Triangles and draw calls include the shadow pass, while objects are counted for the
        // camera passes alone. An object seen by two cameras counts twice.
        stats_.triangles +=
            static_cast<long long>(mesh.indexCount / 3) * static_cast<long long>(scratch_.size());
        if (!shadowPass) stats_.objects += static_cast<int>(scratch_.size());
        start = end;
    }
}

// Draws the chosen chunks in one call from the shared index buffer. `chunks` holds positions in
// terrain.chunks, full-detail or coarse, and the caller has to have the program set.
void SceneRenderer::drawTerrain(TerrainGpu& terrain, const std::vector<int>& chunks, bool shadowPass) {
    if (chunks.empty()) return;
    std::vector<GLsizei> counts;
    std::vector<const void*> offsets;
    for (int c : chunks) {
        const TerrainChunk& chunk = terrain.chunks[static_cast<std::size_t>(c)];
        counts.push_back(chunk.count);
        // GL wants the start in bytes, passed as a pointer: a chunk whose first index is 300
        // starts at byte 1200.
        offsets.push_back(
            reinterpret_cast<const void*>(static_cast<std::size_t>(chunk.first) * sizeof(std::uint32_t)));
        stats_.triangles += chunk.count / 3;
    }
    glBindVertexArray(terrain.mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, terrain.mesh.instances);
    // One instance is enough: this draw is not instanced, so attributes with a divisor stay on the
    // first entry for every chunk.
    glBufferData(GL_ARRAY_BUFFER, sizeof(Instance), &terrain.instance, GL_STREAM_DRAW);
    glMultiDrawElements(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets.data(),
                        static_cast<GLsizei>(counts.size()));
    ++stats_.drawCalls;
    if (shadowPass)
        ++stats_.shadowDrawCalls;
    else
        stats_.terrainChunks += static_cast<int>(chunks.size());
}

// Fills the shadow map from the first directional light and leaves the matrix in
// lightViewProjection_ for setEnvironmentUniforms. False means no map was drawn this frame. It
// leaves the viewport at the map's size and culling off, so the caller has to set both again.
bool SceneRenderer::renderShadowMap(const render::Camera& camera, const render::SceneEnvironment& environment,
                                    float aspect) {
    if (!shadowFbo_ || lights_.dirDirection.empty() || !environment.shadows) return false;
    const engine::Vector3 sun = lights_.dirDirection.front();
    // One map around the part of the view within the shadow distance.
    const float nearPlane = std::max(camera.nearClipPlane, 0.01f);
    // With near 0.1 and far 1000, a shadow distance of 80 stays 80, 5000 becomes 1000 and 0
    // becomes 1.1. The inner max keeps the upper limit from falling below the lower one, which
    // std::clamp requires.
    const float farPlane = std::clamp(environment.shadowDistance, nearPlane + 1.0f,
                                      std::max(camera.farClipPlane, nearPlane + 1.0f));
    const engine::Matrix4 slice =
        glm::perspective(std::clamp(camera.fieldOfView, 1.0f, 179.0f) * engine::math::degToRad, aspect,
                         nearPlane, farPlane) *
        camera.viewMatrix();
    const engine::Matrix4 inverse = glm::inverse(slice);
    engine::Vector3 corners[8];
    engine::Vector3 centre(0);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs of x, y and z, so i = 5 is the corner (1, -1,
        // 1).
        const glm::vec4 ndc((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f, 1.f);
        const glm::vec4 world = inverse * ndc;
        // Undoing a perspective projection leaves a w other than 1, and the division brings the
        // corner back to world space.
        corners[i] = engine::Vector3(world) / world.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0;
    for (const auto& corner : corners)
        radius = std::max(radius, glm::length(corner - centre));
    // A sphere around the corners keeps its size however the camera turns, so the map's scale does
    // not change with it. Rounding up, say 57.3 to 58, also absorbs the small float differences
    // between frames.
    radius = std::ceil(radius);
    // lookAt cannot build its axes when the up vector is parallel to the view direction, so a sun
    // that is almost vertical uses z.
    const engine::Vector3 up = std::abs(sun.y) > 0.99f ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
    // Steady texels: the centre moves in whole texels of the light's view.
    engine::Matrix4 lightView = glm::lookAt(engine::Vector3(0), sun, up);
    glm::vec4 lightCentre = lightView * glm::vec4(centre, 1);
    // Width of one map texel in world units: a radius of 64 on a map of 2048 texels would give
    // 0.0625.
    const float texel = 2 * radius / static_cast<float>(shadowMapSize);
    // With a texel of 0.0625, x = 10.30 is 164.8 texels and goes down to 164, or 10.25. The view
    // used here looks from the world origin, so the grid stays put while the camera moves, and
    // shadow edges do not crawl.
    lightCentre.x = std::floor(lightCentre.x / texel) * texel;
    lightCentre.y = std::floor(lightCentre.y / texel) * texel;
    centre = engine::Vector3(glm::inverse(lightView) * lightCentre);
    const float reach = radius + 250; // casters up-sun of the view (mesas, canyon walls)
    // With a radius of 58 the reach is 308: the light's eye stands that far up-sun, the sphere
    // lies between depths 250 and 366, and 366 is also the far plane. Everything in the sphere
    // fits, with 250 units in front of it for casters.
    lightView = glm::lookAt(centre - sun * reach, centre, up);
    const engine::Matrix4 lightProjection =
        glm::ortho(-radius, radius, -radius, radius, 0.1f, reach + radius);
    lightViewProjection_ = lightProjection * lightView;
    const render::Frustum lightFrustum(lightViewProjection_);

    std::vector<const Drawable*> casters;
    // Tested against the light's frustum, not the camera's, since an object outside the picture
    // can still throw its shadow into it. Props that will be drawn as far billboards also cast
    // here with their real mesh.
    for (const Drawable& d : drawables_)
        if (d.castShadows && !d.transparent && camera.drawsLayer(d.layer) &&
            lightFrustum.intersectsBox(d.centre, d.half))
            casters.push_back(&d);
    std::sort(casters.begin(), casters.end(),
              [](const Drawable* a, const Drawable* b) { return a->mesh < b->mesh; });

    // The caller may be drawing into a framebuffer of its own, so the binding is saved here and
    // put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    // The frame before ends with depth testing off, and without it nothing writes depth.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear leaves depth alone while the depth mask is off, so the mask has to come before the
    // clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides of a triangle write depth, so open or one-sided meshes cast a shadow whichever
    // way they face the sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the light, more on slopes, so that a lit surface
    // does not shade itself in stripes through rounding.
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
    drawBatches(casters, true);
    for (auto& [terrain, gpu] : terrains_) {
        if (!camera.drawsLayer(gpu.layer)) continue;
        // The shadow map covers only what is near: the full-detail chunks.
        std::vector<int> chunks;
        for (std::size_t c = 0; c < gpu.chunks.size() / 2; ++c)
            if (lightFrustum.intersectsBox(gpu.chunks[c].centre, gpu.chunks[c].half))
                chunks.push_back(static_cast<int>(c));
        drawTerrain(gpu, chunks, true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}

// Works on the current program, so program_ has to be in use. Without an environment it sets a
// fixed ambient light and leaves the other environment values as they were, with `styled` at 0 to
// tell the shader which look applies.
void SceneRenderer::setEnvironmentUniforms(const render::SceneEnvironment* environment, bool shadows) {
    glUniform1i(styled_, environment ? 1 : 0);
    glUniform1i(shadowOn_, shadows ? 1 : 0);
    // Texture unit 0, the same unit the map is bound to on the next lines.
    glUniform1i(shadowMap_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    if (!environment) {
        glUniform3f(ambient_, 0.25f, 0.25f, 0.28f);
        return;
    }
    const engine::Vector3 sky = linear(environment->ambientSkyColor) * environment->ambientIntensity;
    const engine::Vector3 ground = linear(environment->ambientGroundColor) * environment->ambientIntensity;
    glUniform3fv(ambientSky_, 1, glm::value_ptr(sky));
    glUniform3fv(ambientGround_, 1, glm::value_ptr(ground));
    const engine::Vector3 fog = linear(environment->fogColor);
    glUniform3fv(fogColor_, 1, glm::value_ptr(fog));
    // The end is kept at least 0.01 past the start, so the range is never empty or reversed: 50 to
    // 20 becomes 50 to 50.01. drawBillboards applies the same rule, which keeps the fog on both
    // alike.
    glUniform2f(fogRange_, environment->fogStart,
                std::max(environment->fogEnd, environment->fogStart + 0.01f));
    glUniform1f(exposure_, environment->exposure);
    glUniform1f(shadowStrength_, std::clamp(environment->shadowStrength, 0.0f, 1.0f));
    glUniformMatrix4fv(lightMatrix_, 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
    const engine::Vector3 glow = linear(environment->sunDiscColor);
    glUniform3fv(sunGlow_, 1, glm::value_ptr(glow));
    // Without a directional light the sun is taken to shine straight down.
    const engine::Vector3 sun =
        lights_.dirDirection.empty() ? engine::Vector3(0, -1, 0) : lights_.dirDirection.front();
    glUniform3fv(sunDir_, 1, glm::value_ptr(sun));
}

// Does nothing without an environment, which leaves the clear colour as the background. It
// switches to skyProgram_, so the caller has to select its own program again before drawing more
// meshes.
void SceneRenderer::drawSky(const engine::Matrix4& viewProjection, const engine::Vector3& eye) {
    const render::SceneEnvironment* environment = render::SceneEnvironment::current();
    if (!environment) return;
    glUseProgram(skyProgram_);
    const engine::Matrix4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(skyInverse_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(skyEye_, 1, glm::value_ptr(eye));
    glUniform3fv(skyZenith_, 1, glm::value_ptr(linear(environment->skyZenithColor)));
    glUniform3fv(skyHorizon_, 1, glm::value_ptr(linear(environment->skyHorizonColor)));
    glUniform3fv(skyGround_, 1, glm::value_ptr(linear(environment->skyGroundColor)));
    glUniform3fv(skyFog_, 1, glm::value_ptr(linear(environment->fogColor)));
    const engine::Vector3 sun =
        lights_.dirDirection.empty() ? engine::Vector3(0, -1, 0) : lights_.dirDirection.front();
    glUniform3fv(skySunDir_, 1, glm::value_ptr(sun));
    glUniform3fv(skySunColor_, 1, glm::value_ptr(linear(environment->sunDiscColor)));
    // The disc size is an angle in degrees across, passed as the cosine of half of it: 2 degrees
    // becomes cos(1°), about 0.99985. A larger disc means a smaller number, and negative sizes
    // count as 0.
    glUniform1f(skySunSize_,
                std::cos(std::max(environment->sunDiscSize, 0.0f) * 0.5f * engine::math::degToRad));
    glUniform1f(skyExposure_, environment->exposure);
    glDepthMask(GL_FALSE);
    // A fragment at depth 1 equals the cleared depth, and GL_LESS would reject it. Depth writes
    // are off so the sky does not cover what is drawn later.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Fills farPropLight_, a table of the light on a distant prop by heading, which farProp reads for
// each prop. gather() has to run first, as the lights come from lights_. The key holds at least
// one value, so it differs from the empty one at the start and the first call fills the table.
void SceneRenderer::prepareFarPropLight(const render::SceneEnvironment* environment) {
    // Worked out again only when the sun or the sky changes.
    std::vector<float> key{environment ? 1.0f : 0.0f};
    if (environment)
        for (const engine::Color& c : {environment->ambientSkyColor, environment->ambientGroundColor})
            key.insert(key.end(), {c.r, c.g, c.b, environment->ambientIntensity});
    for (std::size_t i = 0; i < lights_.dirDirection.size(); ++i) {
        const engine::Vector3 &d = lights_.dirDirection[i], &c = lights_.dirColor[i];
        // Colours here already include the light's intensity, so a change of intensity alone also
        // changes the key.
        key.insert(key.end(), {d.x, d.y, d.z, c.x, c.y, c.z});
    }
    if (key == farPropLightKey_) return;
    farPropLightKey_ = std::move(key);
    // What the eye sees of a prop far off is its sides turned towards it (each as much as it faces
    // the eye) and a little of its top, so the light is averaged over those, for every heading the
    // eye may look from. It is averaged as the eye sees it, after gamma: a prop lit on one side and
    // dark on the other reads darker than its average light would. Gamma splits over the product
    // of colour and light, and a material's colour is given before gamma, so a far prop's colour
    // is its colour times the entry for its heading.
    constexpr int sides = 7;
    // The top weighs 0.15 against about 4.5 for the seven sides together, roughly 3 percent of the
    // result.
    constexpr float topShare = 0.15f;
    const engine::Vector3 plain(0.25f, 0.25f, 0.28f);
    const engine::Vector3 sky =
        environment ? linear(environment->ambientSkyColor) * environment->ambientIntensity : plain;
    const engine::Vector3 ground =
        environment ? linear(environment->ambientGroundColor) * environment->ambientIntensity : plain;
    // The plain look takes the lights as they come, without gamma.
    std::vector<engine::Vector3> colors;
    for (const engine::Vector3& c : lights_.dirColor)
        colors.push_back(environment ? linear(engine::Color{c.x, c.y, c.z, 1}) : c);
    // Light on a surface with normal n: an upward normal takes the sky's ambient, a downward one
    // the ground's and a level one half of each. Each sun then adds its colour by the cosine of
    // its angle, and nothing when it is behind the surface.
    auto seen = [&](const engine::Vector3& n) {
        engine::Vector3 light = glm::mix(ground, sky, n.y * 0.5f + 0.5f);
        for (std::size_t i = 0; i < colors.size(); ++i)
            light += colors[i] * std::max(glm::dot(n, -lights_.dirDirection[i]), 0.0f);
        return environment ? glm::pow(light, engine::Vector3(1 / 2.2f)) : light;
    };
    for (std::size_t h = 0; h < farPropLight_.size(); ++h) {
        const float heading =
            static_cast<float>(h) * 2 * std::numbers::pi_v<float> / static_cast<float>(farPropLight_.size());
        // Heading 0 looks along +z and turns towards +x, so a quarter turn gives (1, 0, 0).
        // farProp finds its heading with atan2(x, z), and the two must keep the same convention.
        const engine::Vector3 side(std::sin(heading), 0, std::cos(heading));
        const engine::Vector3 across(side.z, 0, -side.x);
        engine::Vector3 sum = seen({0, 1, 0}) * topShare;
        float total = topShare;
        for (int k = 0; k < sides; ++k) {
            // Middles of seven equal slices of the half circle facing the eye: k = 0 is about -77
            // degrees, k = 3 is 0 and k = 6 about 77, in steps of some 26 degrees.
            const float angle = (-0.5f + (static_cast<float>(k) + 0.5f) / sides) * std::numbers::pi_v<float>;
            // The cosine is the share of the view a side takes up: the one facing the eye weighs
            // 1, the outermost ones about 0.22.
            sum += seen(side * std::cos(angle) + across * std::sin(angle)) * std::cos(angle);
            total += std::cos(angle);
        }
        // Dividing by the summed weights means that light equal from all directions comes out
        // unchanged.
        farPropLight_[h] = sum / total;
    }
}

render::Billboard SceneRenderer::farProp(const Drawable& d, const engine::Vector3& eye) const {
    render::Billboard b;
    b.position = d.centre;
    // The widest the box can be along x or z, used as an upper limit. For a sphere of radius 1,
    // the surface is 4π and the height 2, so the width below is 4π / 2π = 2 and the disc matches
    // the sphere. A thin or sparse prop gets a narrower disc.
    b.width = 2 * std::max(d.half.x, d.half.z);
    b.height = 2 * d.half.y;
    b.shape = render::BillboardShape::Disc;
    b.layer = d.layer;
    // A quad as much of the view as the prop covers: on average a body shows a quarter of its
    // surface, and the disc covers a quarter of pi of its quad.
    if (b.height > 0.001f) b.width = std::min(b.width, d.surface / (std::numbers::pi_v<float> * b.height));
    // The light for the heading the eye looks from, between the two nearest entries.
    const engine::Vector3 toEye = eye - d.centre;
    // The heading in turns, from -0.5 to 0.5. The next line wraps it to 0 to 1 and scales it to
    // the table: with 8 entries, -0.25 becomes 0.75 and then 6.
    float at = std::atan2(toEye.x, toEye.z) / (2 * std::numbers::pi_v<float>);
    at = (at - std::floor(at)) * static_cast<float>(farPropLight_.size());
    // A tiny negative heading can round to a full turn, which would be one past the last entry,
    // and the remainder brings it back to 0. For `upper` it joins the last entry to the first.
    const std::size_t lower = static_cast<std::size_t>(at) % farPropLight_.size();
    const std::size_t upper = (lower + 1) % farPropLight_.size();
    const engine::Vector3 light = glm::mix(farPropLight_[lower], farPropLight_[upper], at - std::floor(at));
    b.color = {d.albedo.r * light.x, d.albedo.g * light.y, d.albedo.b * light.z, 1};
    return b;
}

// Draws the recorded billboards and this camera's far props together in one instanced call, so
// both kinds are sorted against each other. It expects depth testing and blending to be on, and
// leaves culling off.
void SceneRenderer::drawBillboards(const render::Camera& camera, const engine::Matrix4& view,
                                   const engine::Matrix4& viewProjection, const engine::Vector3& eye,
                                   const std::vector<render::Billboard>& farProps) {
    render::RenderSystem* system = render::RenderSystem::current();
    // Gives the reference below something lasting to refer to when there is no render system.
    static const std::vector<render::Billboard> none;
    const std::vector<render::Billboard>& all = system ? system->billboards().current() : none;
    if (all.empty() && farProps.empty()) return;
    const render::Frustum frustum(viewProjection);
    std::vector<std::pair<float, const render::Billboard*>> order;
    for (const render::Billboard& b : all) {
        if (!camera.drawsLayer(b.layer)) continue;
        // Half the diagonal of a square on the longer side, with 1.42 just above the root of 2, so
        // the sphere holds the billboard at any rotation. A width of 2 and height of 1 give 1.42.
        const float radius = 0.5f * std::max(b.width, b.height) * 1.42f;
        if (!frustum.intersectsSphere(b.position, radius)) continue;
        // Points into the source list, so neither list may change until the instance data is
        // packed below.
        order.emplace_back(glm::length(b.position - eye), &b);
    }
    // Already in view and on the camera's layers.
    for (const render::Billboard& b : farProps)
        order.emplace_back(glm::length(b.position - eye), &b);
    if (order.empty()) return;
    // Farthest first, because blending puts each billboard over what is already there and depth
    // writes are off.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<float> data;
    // Twelve floats per billboard, in the order of the attributes set in create().
    data.reserve(order.size() * 12);
    for (const auto& [distance, b] : order)
        data.insert(data.end(), {b->position.x, b->position.y, b->position.z, b->width, b->height, b->color.r,
                                 b->color.g, b->color.b, b->color.a, b->rotation * engine::math::degToRad,
                                 static_cast<float>(b->shape), b->additive ? 1.0f : 0.0f});
    const render::SceneEnvironment* environment = render::SceneEnvironment::current();
    glUseProgram(billboardProgram_);
    glUniformMatrix4fv(bbViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The camera's right and up in world space, from the view's rows (the view mirrors x).
    const engine::Vector3 right(-view[0][0], -view[1][0], -view[2][0]);
    // `view` is stored by column, so view[0][1], view[1][1] and view[2][1] make up its second row.
    const engine::Vector3 up(view[0][1], view[1][1], view[2][1]);
    glUniform3fv(bbRight_, 1, glm::value_ptr(right));
    glUniform3fv(bbUp_, 1, glm::value_ptr(up));
    glUniform3fv(bbEye_, 1, glm::value_ptr(eye));
    glUniform1i(bbStyled_, environment ? 1 : 0);
    if (environment) {
        glUniform3fv(bbFogColor_, 1, glm::value_ptr(linear(environment->fogColor)));
        glUniform2f(bbFogRange_, environment->fogStart,
                    std::max(environment->fogEnd, environment->fogStart + 0.01f));
        glUniform1f(bbExposure_, environment->exposure);
        glUniform3fv(bbSunGlow_, 1, glm::value_ptr(linear(environment->sunDiscColor)));
        const engine::Vector3 sun =
            lights_.dirDirection.empty() ? engine::Vector3(0, -1, 0) : lights_.dirDirection.front();
        glUniform3fv(bbSunDir_, 1, glm::value_ptr(sun));
    }
    // Depth is still tested, so solid objects hide billboards behind them, but billboards do not
    // cut each other out along their square edges.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Premultiplied: covering billboards use alpha 1 - a, glowing ones add.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardInstances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(order.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long long>(order.size()) * 2;
    // Puts back the blending that draw() sets once before its camera loop. Without it the next
    // camera's meshes would be blended as premultiplied.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
}

// Draws a frame into the framebuffer that is bound on entry. The order of the steps matters:
// gather before everything that reads the lists, the shadow map before the cameras, and within a
// camera solid things, sky, see-through meshes and billboards.
void SceneRenderer::draw(engine::Engine& engine, int width, int height) {
    const auto prepareStart = Clock::now();
    double prepare = 0;
    stats_ = RenderStats{};
    glViewport(0, 0, width, height);
    const std::vector<render::Camera*> cameras = render::Camera::allInDrawOrder();
    // The clear comes before the early return, so a scene without cameras shows a plain background
    // and not the previous frame.
    const engine::Color background =
        cameras.empty() ? engine::Color{0.18f, 0.16f, 0.2f, 1} : cameras.front()->backgroundColor;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cameras.empty() || !program_) return;

    gather(engine);
    const render::SceneEnvironment* environment = render::SceneEnvironment::current();
    prepareFarPropLight(environment);
    // A height of 0, as with a minimised window, would divide by zero.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // Adds up CPU time for gathering, the light table and the cameras' lists. The shadow pass and
    // the draws themselves are outside it.
    prepare += std::chrono::duration<double>(Clock::now() - prepareStart).count();

    bool shadows = false;
    if (environment) {
        const render::Camera* main = render::Camera::main();
        // One map fitted to the main camera serves all cameras in the frame. Without a main camera
        // or an environment there are no shadows.
        if (main) shadows = renderShadowMap(*main, *environment, aspect);
        glViewport(0, 0, width, height);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<const Drawable*> opaque, transparent;
    for (std::size_t c = 0; c < cameras.size(); ++c) {
        const render::Camera& camera = *cameras[c];
        // The first camera's clear was done above whatever its flags say. A later camera with
        // neither of these two flags keeps both the colours and the depth, so its objects can be
        // hidden by earlier ones.
        if (c > 0) {
            // Later cameras draw over the earlier ones: a weapon camera keeps the world's colours.
            if (camera.clearFlags == render::CameraClear::SolidColor) {
                glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            } else if (camera.clearFlags == render::CameraClear::DepthOnly) {
                glClear(GL_DEPTH_BUFFER_BIT);
            }
        }
        const engine::Matrix4 view = camera.viewMatrix();
        const engine::Matrix4 viewProjection = camera.projectionMatrix(aspect) * view;
        const engine::Vector3 eye = camera.transform().position();

        // The camera's lists: in view and on its layers, opaque sorted by mesh and material,
        // see-through farthest first.
        const auto listStart = Clock::now();
        const render::Frustum frustum(viewProjection);
        opaque.clear();
        transparent.clear();
        // Emptied for each camera, as the light and the distance of a far prop depend on that
        // camera's eye.
        farProps_.clear();
        for (const Drawable& d : drawables_) {
            if (!camera.drawsLayer(d.layer)) continue;
            if (!frustum.intersectsBox(d.centre, d.half)) {
                ++stats_.culled;
                continue;
            }
            // Compares squared distances, which saves a square root: a limit of 50 is tested as
            // 2500. The distance runs to the centre of the prop's box.
            if (d.billboardDistance > 0 &&
                glm::dot(d.centre - eye, d.centre - eye) > d.billboardDistance * d.billboardDistance) {
                farProps_.push_back(farProp(d, eye));
                ++stats_.billboardProps;
                continue;
            }
            (d.transparent ? transparent : opaque).push_back(&d);
        }
        // Mesh comes first because drawBatches joins neighbours with the same mesh. Comparing
        // material addresses merely puts equal materials side by side.
        std::sort(opaque.begin(), opaque.end(), [](const Drawable* a, const Drawable* b) {
            return a->mesh != b->mesh ? a->mesh < b->mesh : a->material < b->material;
        });
        // Blending needs the farther object drawn before the nearer one. Distance is measured to
        // the box centres.
        std::sort(transparent.begin(), transparent.end(), [&](const Drawable* a, const Drawable* b) {
            return glm::dot(a->centre - eye, a->centre - eye) > glm::dot(b->centre - eye, b->centre - eye);
        });
        std::vector<std::pair<TerrainGpu*, std::vector<int>>> terrainChunks;
        for (auto& [terrain, gpu] : terrains_) {
            if (!camera.drawsLayer(gpu.layer)) continue;
            // The pointer to the terrain's entry stays good for the frame, since terrains_ changes
            // only in gatherTerrains.
            auto& visible = terrainChunks.emplace_back(&gpu, std::vector<int>()).second;
            const std::size_t count = gpu.chunks.size() / 2;
            for (std::size_t i = 0; i < count; ++i) {
                const TerrainChunk& chunk = gpu.chunks[i];
                if (!frustum.intersectsBox(chunk.centre, chunk.half)) continue;
                // Far chunks draw coarse: their nearest point is what counts.
                const engine::Vector3 nearest =
                    glm::clamp(eye, chunk.centre - chunk.half, chunk.centre + chunk.half);
                // An eye inside the box is its own nearest point, so the distance is 0 and the
                // chunk the camera stands in keeps full detail. A large chunk whose centre is far
                // away stays fine too while its edge is near.
                const bool far = glm::length(nearest - eye) > coarseTerrainDistance;
                visible.push_back(static_cast<int>(far ? i + count : i));
            }
        }
        prepare += std::chrono::duration<double>(Clock::now() - listStart).count();

        // The view mirrors x, so front faces wind clockwise on screen.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glUseProgram(program_);
        setEnvironmentUniforms(environment, shadows);
        glUniform1i(directionalCount_, static_cast<GLint>(lights_.dirDirection.size()));
        // Taking element 0 of an empty vector is not allowed, so the arrays are sent only when
        // there are lights. With a count of 0 the old values may stay.
        if (!lights_.dirDirection.empty()) {
            glUniform3fv(directionalDir_, static_cast<GLsizei>(lights_.dirDirection.size()),
                         glm::value_ptr(lights_.dirDirection[0]));
            glUniform3fv(directionalColor_, static_cast<GLsizei>(lights_.dirColor.size()),
                         glm::value_ptr(lights_.dirColor[0]));
        }
        glUniform1i(pointCount_, static_cast<GLint>(lights_.pointPosition.size()));
        if (!lights_.pointPosition.empty()) {
            glUniform3fv(pointPos_, static_cast<GLsizei>(lights_.pointPosition.size()),
                         glm::value_ptr(lights_.pointPosition[0]));
            glUniform3fv(pointColor_, static_cast<GLsizei>(lights_.pointColor.size()),
                         glm::value_ptr(lights_.pointColor[0]));
            glUniform1fv(pointRange_, static_cast<GLsizei>(lights_.pointRange.size()),
                         lights_.pointRange.data());
        }
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(eye_, 1, glm::value_ptr(eye));

        drawBatches(opaque, false);
        for (auto& [gpu, chunks] : terrainChunks)
            drawTerrain(*gpu, chunks, false);
        // Sky, see-through meshes and billboards are drawn without culling, so the back of a
        // see-through object shows through its front.
        glDisable(GL_CULL_FACE);
        // The sky fills what the first camera left empty.
        if (c == 0 && camera.clearFlags == render::CameraClear::SolidColor) drawSky(viewProjection, eye);
        if (!transparent.empty()) {
            // Needed again because drawSky may have switched programs. The uniforms set earlier
            // for this camera are still there, as they belong to the program.
            glUseProgram(program_);
            // A see-through surface that wrote depth would hide others behind it where the sort by
            // centres got the order wrong.
            glDepthMask(GL_FALSE);
            // One draw each, in order.
            std::vector<const Drawable*> one(1);
            for (const Drawable* d : transparent) {
                one[0] = d;
                drawBatches(one, false);
            }
            glDepthMask(GL_TRUE);
        }
        drawBillboards(camera, view, viewProjection, eye, farProps_);
    }
    // Leaves no vertex array or program bound and depth testing off for whatever draws after the
    // scene. The next frame turns on again what it needs.
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    stats_.prepareSeconds = prepare;
}

} // namespace sundown::window
