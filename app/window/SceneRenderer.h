#pragma once

#include "platform/engine/Math.h"
#include "platform/render/BillboardList.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Engine;
}
namespace mesh {
struct MeshData;
}
namespace render {
class Camera;
class Material;
class SceneEnvironment;
} // namespace render
namespace terrain {
class Terrain;
}

namespace sundown::window {

// What the last frame's scene drawing cost.
struct RenderStats {
    int drawCalls = 0;         // every draw call: world, terrain, sky, shadows, billboards
    int shadowDrawCalls = 0;   // those of the shadow map
    long long triangles = 0;   // triangles submitted, shadow map included
    int objects = 0;           // mesh renderers drawn (each camera counts its own)
    int culled = 0;            // mesh renderers the cameras left out (outside the view)
    int terrainChunks = 0;     // terrain chunks drawn
    int billboardProps = 0;    // mesh renderers drawn as a billboard, being far away
    double prepareSeconds = 0; // the renderer's own work on the CPU: gathering, culling, sorting, lists
};

// Draws what the enabled cameras see, in depth order (each over the last, showing the renderers on
// its layers): every enabled mesh renderer on an active object (a primitive or a mesh asset with
// vertex colours) and every terrain, lit by the enabled directional and point lights (the first
// few of each). The materials' main colour tints the surface; "_RimColor" adds a rim glow and
// "_SliceAmount" (0–1) cuts the surface away in a speckled pattern; a main colour with alpha below
// 1 is drawn see-through, after the opaque world, farthest first.
//
// With a SceneEnvironment in the scene the world is drawn in its light: a sky with a gradient and
// the sun's disc behind everything, hemisphere ambient, the first directional light's shadows (one
// shadow map fitted around the main camera's view, filtered), distance fog, a filmic tone curve and
// gamma-correct output. Without one it keeps the plain look: the camera's background colour and a
// grey ambient.
//
// Renderers outside a camera's view are not drawn; the others are sorted by mesh and material and
// each mesh is drawn once, instanced, for all its copies. Terrain chunks far from the camera are
// drawn coarse. Billboards (render::BillboardList) come after the opaque world, and with them the
// props that opt in (MeshRenderer::billboardWhenFar) and stand beyond their billboard distance: a
// quad the size of their bounds in the mesh's average colour, lit as the mesh would be.
class SceneRenderer {
public:
    static constexpr int maxDirectionalLights = 4;
    static constexpr int maxPointLights = 8;
    static constexpr int shadowMapSize = 2048;
    // Terrain chunks whose nearest point is farther than this from the camera draw with every
    // coarseTerrainStep-th grid point only.
    static constexpr float coarseTerrainDistance = 220;
    static constexpr int coarseTerrainStep = 4;

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current OpenGL 3.3 context. False, with `error` set, when the shaders do not build.
    bool create(std::string& error);
    // Clears to the first camera's background (or the sky, or a dusk grey with no camera) and
    // draws the scene.
    void draw(engine::Engine& engine, int width, int height);
    // Mesh renderers drawn in the last frame.
    int drawnLastFrame() const { return stats_.objects; }
    const RenderStats& stats() const { return stats_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0, instances = 0;
        int indexCount = 0;
        engine::Vector3 boundsMin{0}, boundsMax{0};
        // The vertex colours' average, weighted by triangle area.
        engine::Color average = engine::Color::white();
        float surface = 0; // total triangle area
    };
    // What one renderer hands the shader.
    struct Instance {
        float model[16];
        float normal[9];
        float base[4];
        float rim[4];
        float slice;
    };
    struct Drawable {
        int mesh = 0;
        int layer = 0;
        bool transparent = false;
        bool castShadows = true;
        const render::Material* material = nullptr;
        engine::Vector3 centre{0}, half{0};
        // Beyond this distance from the eye it is drawn as a billboard of `albedo` (0: never).
        float billboardDistance = 0;
        engine::Color albedo = engine::Color::white();
        float surface = 0; // in the world, in m²
        Instance instance;
    };
    struct TerrainChunk {
        int first = 0, count = 0;
        engine::Vector3 centre{0}, half{0};
    };
    struct TerrainGpu {
        int version = -1;
        GpuMesh mesh;
        std::vector<TerrainChunk> chunks;
        Instance instance;
        int layer = 0;
        bool seen = false;
    };
    struct Lights {
        std::vector<engine::Vector3> dirDirection, dirColor, pointPosition, pointColor;
        std::vector<float> pointRange;
    };

    int uploadMesh(const mesh::MeshData& data, GpuMesh& out);
    void freeMesh(GpuMesh& mesh);
    int meshIndexFor(int primitive, const std::string& asset);
    void gather(engine::Engine& engine);
    void gatherTerrains(engine::Engine& engine);
    bool renderShadowMap(const render::Camera& camera, const render::SceneEnvironment& environment,
                         float aspect);
    void drawBatches(const std::vector<const Drawable*>& list, bool shadowPass);
    void drawTerrain(TerrainGpu& terrain, const std::vector<int>& chunks, bool shadowPass);
    void drawSky(const engine::Matrix4& viewProjection, const engine::Vector3& eye);
    // This frame's billboards on the camera's layers, and the far props standing in as billboards.
    void drawBillboards(const render::Camera& camera, const engine::Matrix4& view,
                        const engine::Matrix4& viewProjection, const engine::Vector3& eye,
                        const std::vector<render::Billboard>& farProps);
    // This frame's light on far props, by the heading they are seen from.
    void prepareFarPropLight(const render::SceneEnvironment* environment);
    // The billboard a far prop stands in as: its bounds' size, its colour lit by the sun and sky
    // over the sides and top the eye sees.
    render::Billboard farProp(const Drawable& d, const engine::Vector3& eye) const;
    void setEnvironmentUniforms(const render::SceneEnvironment* environment, bool shadows);
    bool createShadowTarget();

    unsigned program_ = 0, shadowProgram_ = 0, skyProgram_ = 0, billboardProgram_ = 0;
    unsigned skyVao_ = 0, billboardVao_ = 0, billboardQuad_ = 0, billboardInstances_ = 0;
    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    std::vector<GpuMesh> meshes_;
    std::unordered_map<std::string, int> assetMeshes_;
    std::map<const terrain::Terrain*, TerrainGpu> terrains_;
    std::vector<Drawable> drawables_;
    std::vector<Instance> scratch_;
    std::vector<render::Billboard> farProps_;
    std::array<engine::Vector3, 32> farPropLight_{};
    std::vector<float> farPropLightKey_;
    Lights lights_;
    engine::Matrix4 lightViewProjection_{1};
    bool shadowReady_ = false;
    RenderStats stats_;
    // Uniform locations.
    int viewProjection_ = -1, eye_ = -1, ambient_ = -1, directionalCount_ = -1, directionalDir_ = -1,
        directionalColor_ = -1, pointCount_ = -1, pointPos_ = -1, pointColor_ = -1, pointRange_ = -1,
        styled_ = -1, ambientSky_ = -1, ambientGround_ = -1, fogColor_ = -1, fogRange_ = -1, exposure_ = -1,
        shadowMap_ = -1, lightMatrix_ = -1, shadowOn_ = -1, shadowStrength_ = -1, sunGlow_ = -1, sunDir_ = -1;
    int shadowViewProjection_ = -1;
    int skyInverse_ = -1, skyEye_ = -1, skyZenith_ = -1, skyHorizon_ = -1, skyGround_ = -1, skySunDir_ = -1,
        skySunColor_ = -1, skySunSize_ = -1, skyExposure_ = -1, skyFog_ = -1;
    int bbViewProjection_ = -1, bbRight_ = -1, bbUp_ = -1, bbEye_ = -1, bbStyled_ = -1, bbFogColor_ = -1,
        bbFogRange_ = -1, bbExposure_ = -1, bbSunGlow_ = -1, bbSunDir_ = -1;
};

} // namespace sundown::window
