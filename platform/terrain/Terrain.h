#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/mesh/MeshData.h"
#include "platform/terrain/TerrainShape.h"

#include <string>
#include <vector>

namespace terrain {

// A heightmap terrain centred on its object (only the object's position counts): a square grid of
// `resolution` × `resolution` heights over `size` (x and z) metres. Heights come from the 16-bit
// grey PNG content/terrain/<heightmap>.png when one is named, else from layered value noise with
// `seed` (octaves of `noiseScale` metres and smaller, centred on 0), times `heightScale`; the
// ground then rises by `edgeHeight` towards the border over `edgeWidth`, and the shapes flatten and
// raise it in order. It is coloured by height and slope: `lowColor` on the flat low ground,
// `highColor` higher up, `rockColor` on slopes steeper than `rockSlope` degrees.
//
// The window draws it in chunks of `chunkQuads` × `chunkQuads` cells, each culled on its own; with
// `collider` on it adds a MeshCollider of the very same triangles on awake, and TerrainNavArea
// hands parts of it to a navigation mesh. Each grid cell is split along its (i, j)–(i+1, j+1)
// diagonal, in the drawing, the collider and heightAt alike.
class Terrain final : public engine::Behaviour {
public:
    static constexpr int maximumResolution = 1025;
    // Larger heightmaps are refused before they are decoded.
    static constexpr int maximumHeightmapSide = 8192;

    engine::Vector3 size{512, 0, 512};
    int resolution = 129;
    float heightScale = 6;
    int seed = 1;
    float noiseScale = 120;
    int octaves = 4;
    float edgeHeight = 0;
    float edgeWidth = 0;
    std::string heightmap;
    std::vector<TerrainShape> shapes;
    engine::Color lowColor{0.86f, 0.62f, 0.40f, 1};
    engine::Color highColor{0.74f, 0.45f, 0.30f, 1};
    engine::Color rockColor{0.62f, 0.34f, 0.24f, 1};
    float colorHeight = 20;
    float rockSlope = 30;
    int chunkQuads = 32;
    bool collider = true;

    void awake() override;

    // World height of the ground at world (x, z); the border height outside the terrain.
    float heightAt(float x, float z);
    // Up-facing normal of the triangle under world (x, z).
    engine::Vector3 normalAt(float x, float z);
    // Builds the grid again from the settings (after changing them); bumps version().
    void rebuild();
    int version() const { return version_; }

    // The grid, once built: local heights, in rows of `resolution` along x.
    int gridSize();
    float spacingX() { return size.x / static_cast<float>(gridSize() - 1); }
    float spacingZ() { return size.z / static_cast<float>(gridSize() - 1); }
    int chunksPerSide();
    // One drawing chunk around the object's position (add it for world space): shared vertices with
    // smooth normals and ground colours;
    // `step` skips grid points for a coarser level of detail (1: every point); a coarser chunk also
    // hangs a skirt from its edges, so no crack opens against a finer neighbour.
    mesh::MeshData chunkMesh(int chunkX, int chunkZ, int step = 1);
    // World-space bounds of a chunk.
    void chunkBounds(int chunkX, int chunkZ, engine::Vector3& min, engine::Vector3& max);
    // The triangles of the cells that overlap the world rectangle [min, max] (x and z), world space.
    void appendTriangles(const engine::Vector3& min, const engine::Vector3& max,
                         std::vector<engine::Vector3>& vertices, std::vector<int>& indices);

    // The nearest enabled terrain above `object`, else the first one in the loaded scenes.
    static Terrain* find(const engine::GameObject* object = nullptr);

    static void describe(engine::TypeBuilder<Terrain>& t);

private:
    void ensureBuilt();
    bool loadHeightmap(std::vector<float>& out, int n);
    float local(int i, int j) const {
        return heights_[static_cast<std::size_t>(j) * static_cast<std::size_t>(n_) +
                        static_cast<std::size_t>(i)];
    }
    engine::Vector3 gridPoint(int i, int j) const;
    engine::Vector3 gridNormal(int i, int j) const;
    engine::Color groundColor(int i, int j) const;
    void cellOf(float x, float z, int& i, int& j, float& fx, float& fz);

    std::vector<float> heights_;
    std::vector<engine::Color> paint_;
    int n_ = 0;
    int version_ = 0;
    engine::Vector3 origin_{0};
    float dx_ = 1, dz_ = 1;
};

} // namespace terrain
