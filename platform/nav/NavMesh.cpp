/*
 * Turns baked tiles into a live Detour mesh and answers nearest-point and path queries on it. Both
 * ways in, build and adopt, end with a tile set that is either installed into a fresh mesh and
 * query or, on an unchanged grid, swapped cell by cell into the current mesh. The tile set is kept
 * afterwards because the next swap compares against it to learn what the mesh holds. The query
 * points into the mesh, so the two are replaced together, query first.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavTileStore.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <new>

namespace nav {

namespace {

// The query's node pool. A search that uses it up ends at the best polygon found so far, so a very
// long route can come back partial.
constexpr int maxSearchNodes = 4096;
// A longer corridor is cut to its first 1024 polygons, which calculatePath notices because the
// last one is then not the destination's.
constexpr int maxPathPolygons = 1024;
constexpr int maxCorners = 256;

bool finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// FNV-1a over raw bytes; the inputs are plain floats and ints.
struct Hasher {
    // Running state: each byte is xored in and then multiplied, so the order of the input matters
    // as well as its content.
    std::uint64_t value = 1469598103934665603ull;
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    template <class T> void add(const T& v) { bytes(&v, sizeof v); }
    // Chosen over the template for NavTriangles, which would otherwise hash the vectors' internal
    // pointers instead of their contents. Each length goes in before its data, so the same bytes
    // split differently between vertices and indices give a different input.
    void add(const NavTriangles& t) {
        add(t.vertices.size());
        bytes(t.vertices.data(), t.vertices.size() * sizeof(engine::Vector3));
        add(t.indices.size());
        bytes(t.indices.data(), t.indices.size() * sizeof(int));
    }
};

} // namespace

// Detour allocates these objects with its own allocator, so they must go back through its free
// functions and not through delete.
void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

// Treats all triangles as walkable, with no obstacles, and goes without a cache, so every call
// builds the tiles again.
bool NavMesh::build(const std::vector<engine::Vector3>& vertices, const std::vector<int>& indices,
                    const NavMeshBuildSettings& settings, std::string* error) {
    NavBuildInput input;
    input.walkable.vertices = vertices;
    input.walkable.indices = indices;
    return build(input, settings, nullptr, error);
}

// Every setting takes part, since a setting left out would let the cache return tiles built with
// another value of it. The bytes are compared as they are: the same triangles in another order, or
// -0.0 for 0.0, give another key and cost only a rebuild.
std::uint64_t NavMesh::hashOf(const NavBuildInput& input, const NavMeshBuildSettings& settings) {
    Hasher h;
    h.add(settings.agentRadius);
    h.add(settings.agentHeight);
    h.add(settings.agentMaxClimb);
    h.add(settings.agentMaxSlope);
    h.add(settings.cellSize);
    h.add(settings.cellHeight);
    h.add(settings.tileSize);
    h.add(input.walkable);
    h.add(input.obstacles.size());
    for (const auto& o : input.obstacles)
        h.add(o);
    return h.value;
}

// On a cache hit the tile builder is not run, so `store` is not consulted and `stats` is left
// untouched.
bool NavMesh::build(const NavBuildInput& input, const NavMeshBuildSettings& settings, NavMeshCache* cache,
                    std::string* error, const NavTileStore* store, NavBuildStats* stats) {
    std::string why;
    std::shared_ptr<const NavMeshTiles> tiles;
    std::uint64_t key = 0;
    bool cached = false;
    if (cache) {
        key = hashOf(input, settings);
        tiles = cache->find(key);
        cached = tiles != nullptr;
    }
    try {
        if (!tiles) tiles = buildNavMeshTiles(input, settings, why, store, stats);
    } catch (const std::bad_alloc&) {
        tiles = nullptr;
        why = "out of memory while building the navigation mesh";
    }
    // The members below change only once install has succeeded, so a failure leaves the previous
    // settings and tiles in place.
    if (!tiles || !install(*tiles, why)) {
        if (error) *error = why;
        return false;
    }
    // Stored only after install, so tiles that Detour refuses are not cached, and before the move
    // below, which leaves `tiles` null.
    if (cache && !cached) cache->store(key, tiles);
    settings_ = settings;
    tiles_ = std::move(tiles);
    lastBuildCached_ = cached;
    return true;
}

// `replaced` tells the caller whether pointers taken earlier from detourMesh() and detourQuery()
// are out of date.
bool NavMesh::adopt(std::shared_ptr<const NavMeshTiles> tiles, const NavMeshBuildSettings& settings,
                    bool& replaced, std::string* error) {
    std::string why;
    replaced = false;
    if (!tiles) {
        if (error) *error = "no tiles to adopt";
        return false;
    }
    // A cell number means the same place only when origin and tile size agree, and Detour fixes
    // its capacity and reference layout from the two maxima at init. A mismatch in any of them
    // calls for a new mesh.
    const bool sameGrid = mesh_ && tiles_ &&
                          std::memcmp(tiles_->origin, tiles->origin, sizeof tiles->origin) == 0 &&
                          tiles_->tileWidth == tiles->tileWidth && tiles_->tileHeight == tiles->tileHeight &&
                          tiles_->maxTiles == tiles->maxTiles && tiles_->maxPolys == tiles->maxPolys;
    // tiles_ must still be the old set during the swap, which reads it as the "before" state. If
    // the swap fails, control falls through to install, which starts from the complete new set.
    if (sameGrid && swapInPlace(*tiles, why)) {
        settings_ = settings;
        tiles_ = std::move(tiles);
        lastBuildCached_ = false;
        return true;
    }
    if (!install(*tiles, why)) {
        if (error) *error = why;
        return false;
    }
    replaced = true;
    settings_ = settings;
    tiles_ = std::move(tiles);
    lastBuildCached_ = false;
    return true;
}

// Compares the two sets by cell and hash. With (0,0) unchanged, (1,0) rehashed and (2,0) gone, the
// first loop removes (1,0) and (2,0), the second adds the new (1,0), and (0,0) is never touched.
bool NavMesh::swapInPlace(const NavMeshTiles& tiles, std::string& error) {
    auto key = [](const NavMeshTiles::Tile& t) { return std::pair(t.x, t.z); };
    std::map<std::pair<int, int>, const NavMeshTiles::Tile*> before, after;
    for (const auto& t : tiles_->tiles)
        before[key(t)] = &t;
    for (const auto& t : tiles.tiles)
        after[key(t)] = &t;
    // Removal comes first because Detour refuses a tile for an occupied cell, and because it frees
    // slots for the additions.
    for (const auto& [cell, old] : before) {
        auto it = after.find(cell);
        if (it != after.end() && it->second->hash == old->hash) continue;
        // A cell whose old data was empty was never added, so it has no reference and nothing to
        // remove. The null outputs are fine because the mesh owns the tile data and frees it
        // itself.
        if (const dtTileRef ref = mesh_->getTileRefAt(cell.first, cell.second, 0))
            mesh_->removeTile(ref, nullptr, nullptr);
    }
    for (const auto& [cell, tile] : after) {
        auto it = before.find(cell);
        if (it != before.end() && it->second->hash == tile->hash) continue;
        if (tile->data.empty()) continue;
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile->data.size()), DT_ALLOC_PERM));
        if (!data) {
            error = "out of memory for a navigation tile";
            return false;
        }
        std::memcpy(data, tile->data.data(), tile->data.size());
        if (dtStatusFailed(
                mesh_->addTile(data, static_cast<int>(tile->data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // Ownership passes to the mesh only when addTile succeeds; after a failure the buffer
            // is still ours to free.
            dtFree(data);
            error = "could not add a navigation tile";
            return false;
        }
    }
    return true;
}

// Everything is assembled in locals and moved into the members at the very end, so an early return
// frees the new objects and leaves the current mesh working.
bool NavMesh::install(const NavMeshTiles& tiles, std::string& error) {
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!mesh || !query) {
        error = "out of memory for the navigation mesh";
        return false;
    }
    dtNavMeshParams params{};
    std::memcpy(params.orig, tiles.origin, sizeof params.orig);
    params.tileWidth = tiles.tileWidth;
    params.tileHeight = tiles.tileHeight;
    params.maxTiles = tiles.maxTiles;
    params.maxPolys = tiles.maxPolys;
    if (dtStatusFailed(mesh->init(&params))) {
        error = "could not set up the navigation mesh";
        return false;
    }
    for (const auto& tile : tiles.tiles) {
        if (tile.data.empty()) continue;
        // Detour frees the tile data with the mesh, so each mesh gets its own copy.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.data.size()), DT_ALLOC_PERM));
        if (!data) {
            error = "out of memory for a navigation tile";
            return false;
        }
        std::memcpy(data, tile.data.data(), tile.data.size());
        if (dtStatusFailed(
                mesh->addTile(data, static_cast<int>(tile.data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            error = "could not add a navigation tile";
            return false;
        }
    }
    if (dtStatusFailed(query->init(mesh.get(), maxSearchNodes))) {
        error = "could not set up navigation queries";
        return false;
    }
    // The query refers to the mesh, so it goes first.
    query_.reset();
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    return true;
}

// The settings stay, so searchExtents() keeps its answer after a clear.
void NavMesh::clear() {
    query_.reset();
    mesh_.reset();
    tiles_.reset();
    lastBuildCached_ = false;
}

int NavMesh::tileCount() const {
    if (!mesh_) return 0;
    // The const pointer matters: Detour's public getTile(int) is the const overload.
    const dtNavMesh* mesh = mesh_.get();
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        // getMaxTiles() counts slots, not tiles; a slot without a header is free.
        if (tile && tile->header) ++count;
    }
    return count;
}

int NavMesh::polygonCount() const {
    if (!mesh_) return 0;
    const dtNavMesh* mesh = mesh_.get();
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

// Half-sizes of the search box. The default agent gives max(2, 0.5 * 4) = 2 across and max(4, 2 *
// 2) = 4 up; a radius of 1 widens it to 4 across.
engine::Vector3 NavMesh::searchExtents() const {
    const float across = std::max(2.0f, settings_.agentRadius * 4);
    return {across, std::max(4.0f, settings_.agentHeight * 2), across};
}

std::optional<NavMeshHit> NavMesh::samplePosition(const engine::Vector3& point, float maxDistance) const {
    // Written as !(maxDistance >= 0) so that NaN is rejected along with negative values.
    if (!query_ || !finite(point) || !(maxDistance >= 0) || !std::isfinite(maxDistance)) return std::nullopt;
    dtQueryFilter filter;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // Finding no polygon still counts as success in Detour, so the zero reference has to be tested
    // too.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || !ref)
        return std::nullopt;
    NavMeshHit hit;
    hit.position = {nearest[0], nearest[1], nearest[2]};
    hit.distance = glm::length(hit.position - point);
    // The search covers a box, not a sphere: with maxDistance 1, a point 0.9 away on both x and z
    // is found, but its distance is about 1.27, so it is dropped here.
    if (hit.distance > maxDistance) return std::nullopt;
    return hit;
}

// Works in two stages: a corridor of polygons between the snapped ends, then the corners of the
// shortest line through that corridor. The early returns give back a path without corners.
NavMeshPath NavMesh::calculatePath(const engine::Vector3& from, const engine::Vector3& to) const {
    NavMeshPath path;
    if (!query_ || !finite(from) || !finite(to)) return path;
    dtQueryFilter filter;
    const engine::Vector3 extents = searchExtents();
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(query_->findNearestPoly(&from.x, &extents.x, &filter, &startRef, start)) || !startRef)
        return path;
    if (dtStatusFailed(query_->findNearestPoly(&to.x, &extents.x, &filter, &endRef, end)) || !endRef)
        return path;

    std::vector<dtPolyRef> polygons(maxPathPolygons);
    int polygonCount = 0;
    const dtStatus found = query_->findPath(startRef, endRef, start, end, &filter, polygons.data(),
                                            &polygonCount, maxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) return path;
    // The first test catches a destination that was not reached, the second a corridor cut short
    // by the buffer.
    bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || polygons[polygonCount - 1] != endRef;
    if (partial) {
        // Walk to the point of the last reachable polygon nearest the destination.
        if (dtStatusFailed(query_->closestPointOnPoly(polygons[polygonCount - 1], end, end, nullptr)))
            return path;
    }
    // Three floats a corner: corner 2 is read from elements 6, 7 and 8.
    std::vector<float> corners(maxCorners * 3);
    int cornerCount = 0;
    const dtStatus straight =
        query_->findStraightPath(start, end, polygons.data(), polygonCount, corners.data(), nullptr, nullptr,
                                 &cornerCount, maxCorners);
    if (dtStatusFailed(straight) || cornerCount == 0) return path;
    path.corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return path;
}

} // namespace nav
