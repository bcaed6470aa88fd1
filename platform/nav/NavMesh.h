#pragma once

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshPath.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace nav {

class NavMeshCache;
class NavTileStore;
struct NavBuildStats;
struct NavMeshTiles;

// A navigation mesh: built with Recast from world-space triangles, queried with Detour.
//
// Building never throws and never leaves a half-built mesh behind: on bad input it returns false
// with the reason, and the mesh keeps what it had before.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds from walkable triangles (three indices per triangle into `vertices`).
    bool build(const std::vector<engine::Vector3>& vertices, const std::vector<int>& indices,
               const NavMeshBuildSettings& settings, std::string* error = nullptr);
    // Builds from walkable geometry and blocking shapes. With a cache, a mesh of the same geometry
    // and settings built before is reused instead of built again; with a store, the tiles it holds
    // (by content hash) are taken instead of built.
    bool build(const NavBuildInput& input, const NavMeshBuildSettings& settings,
               NavMeshCache* cache = nullptr, std::string* error = nullptr,
               const NavTileStore* store = nullptr, NavBuildStats* stats = nullptr);
    // Puts built tiles in place of the mesh's. When the grid is the same, only the tiles that differ
    // are removed and added, in place, so agents and queries keep the mesh object (`replaced` false);
    // otherwise the mesh is set up anew (`replaced` true). False, with the mesh as it was, on failure.
    bool adopt(std::shared_ptr<const NavMeshTiles> tiles, const NavMeshBuildSettings& settings,
               bool& replaced, std::string* error = nullptr);
    void clear();
    // The tiles standing now (null before the first build).
    const std::shared_ptr<const NavMeshTiles>& tiles() const { return tiles_; }

    bool isBuilt() const { return mesh_ != nullptr; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    // Whether the last successful build came from the cache.
    bool lastBuildWasCached() const { return lastBuildCached_; }
    int tileCount() const;
    int polygonCount() const;

    // The point on the mesh nearest to `point`, if there is one within `maxDistance`.
    std::optional<NavMeshHit> samplePosition(const engine::Vector3& point, float maxDistance) const;
    // The path from the mesh point nearest `from` to the one nearest `to`. Ends more than a couple of
    // metres from the mesh give PathInvalid; an unreachable destination gives PathPartial.
    NavMeshPath calculatePath(const engine::Vector3& from, const engine::Vector3& to) const;

    // The hash the cache files a build under.
    static std::uint64_t hashOf(const NavBuildInput& input, const NavMeshBuildSettings& settings);

    // For the crowd: the Detour objects (null until built).
    dtNavMesh* detourMesh() const { return mesh_.get(); }
    dtNavMeshQuery* detourQuery() const { return query_.get(); }
    // How far from the mesh, across and up, a point may be and still be placed on it.
    engine::Vector3 searchExtents() const;

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    bool install(const NavMeshTiles& tiles, std::string& error);
    bool swapInPlace(const NavMeshTiles& tiles, std::string& error);

    NavMeshBuildSettings settings_;
    std::shared_ptr<const NavMeshTiles> tiles_;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    bool lastBuildCached_ = false;
};

} // namespace nav
