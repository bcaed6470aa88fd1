/*
 * Turns walkable and blocking triangles into Detour tile data, one square of a grid at a time.
 * buildNavMeshTiles checks the input, merges the triangles into one Soup, sizes the Grid and bins
 * the triangles by tile. It then hashes what each non-empty tile would read, copies the tiles the
 * store already has and leaves the rest to worker threads running buildTile. Binning must come
 * before hashing and building, since both read the per-tile lists and height ranges. While the
 * workers run, the Soup and Grid are only read and each worker fills a different tile, so the lock
 * guards just the error text.
 */
#include "platform/nav/NavMeshBuilder.h"

#include "platform/nav/NavHash.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavTileStore.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

namespace nav {

namespace {

// Polygon flags: everything we build is walkable ground.
constexpr unsigned short walkFlag = 1;
constexpr int vertsPerPoly = 6;
// Detour's 32-bit polygon references leave 22 bits for tile and polygon numbers.
constexpr int referenceBits = 22;

// Keeps the first error Recast reports so the caller can see why a tile failed.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string firstError;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR && firstError.empty()) firstError = msg;
    }
};

struct Bounds {
    float min[3] = {INFINITY, INFINITY, INFINITY};
    float max[3] = {-INFINITY, -INFINITY, -INFINITY};
    void add(const engine::Vector3& p) {
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], p[i]);
            max[i] = std::max(max[i], p[i]);
        }
    }
};

// A blocking shape's footprint: its convex hull across the ground, and its height range.
struct Footprint {
    std::vector<float> hull; // x, y, z per corner
    float minY = 0;
    float maxY = 0;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

// One flat triangle list (walkable ones first, then the blocking shapes' ones) with an area per
// triangle, which every tile rasterises the part of it overlaps.
struct Soup {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    std::vector<Footprint> footprints;
    // Triangles overlapping each tile, by tile index.
    std::vector<std::vector<int>> trianglesPerTile;
    // The height range of the triangles overlapping each tile.
    std::vector<float> tileMinY, tileMaxY;
};

// Returns an empty string when the triangles are usable. Later code indexes vertices without
// checking, so each index has to pass here first.
std::string checkTriangles(const NavTriangles& t, const char* what) {
    if (t.indices.size() % 3 != 0)
        return std::string(what) + ": index count " + std::to_string(t.indices.size()) +
               " is not a multiple of 3";
    for (const auto& v : t.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return std::string(what) + ": a vertex is not a finite number";
    for (int i : t.indices)
        if (i < 0 || static_cast<std::size_t>(i) >= t.vertices.size())
            return std::string(what) + ": index " + std::to_string(i) + " is out of range (" +
                   std::to_string(t.vertices.size()) + " vertices)";
    return {};
}

// Twice the signed area of o, a, b across x/z: positive for (0,0), (1,0), (1,1), which gives 1,
// negative for the opposite turn and zero when the three are in line.
float cross(const engine::Vector3& o, const engine::Vector3& a, const engine::Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull across x/z (monotone chain), counter-clockwise.
Footprint footprintOf(const NavTriangles& shape, float lower) {
    // Works from the indices, so vertices no triangle uses are left out. The hull comes back empty
    // when the shape has no area seen from above, such as a vertical wall.
    Footprint f;
    std::vector<engine::Vector3> points;
    points.reserve(shape.indices.size());
    f.minY = INFINITY;
    f.maxY = -INFINITY;
    for (int i : shape.indices) {
        engine::Vector3 p = shape.vertices[i];
        p.y -= lower;
        points.push_back(p);
        f.minY = std::min(f.minY, p.y);
        f.maxY = std::max(f.maxY, p.y);
    }
    std::sort(points.begin(), points.end(),
              [](const auto& a, const auto& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Corners shared by triangles, or stacked above each other, collapse into one: a box of 12
    // triangles goes from 36 points to 4.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const auto& a, const auto& b) { return a.x == b.x && a.z == b.z; }),
                 points.end());
    if (points.size() < 3) return f;
    std::vector<engine::Vector3> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The way back builds the other side of the hull; t keeps it from popping corners of the
    // finished first side.
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    // The second pass ends on the starting point again, so the repeated last corner is cut off.
    // Points in one line leave 2 corners here and fail the next test.
    hull.resize(k - 1);
    if (hull.size() < 3) return f;
    f.minX = f.minZ = INFINITY;
    f.maxX = f.maxZ = -INFINITY;
    for (const auto& p : hull) {
        f.hull.insert(f.hull.end(), {p.x, f.minY, p.z});
        f.minX = std::min(f.minX, p.x);
        f.maxX = std::max(f.maxX, p.x);
        f.minZ = std::min(f.minZ, p.z);
        f.maxZ = std::max(f.maxZ, p.z);
    }
    return f;
}

struct Grid {
    rcConfig config{}; // shared part of every tile's configuration
    float origin[3] = {0, 0, 0};
    float tileWorld = 0;
    // Above the highest geometry, so that its top can be walked on.
    float headRoom = 0;
    int tilesX = 0;
    int tilesZ = 0;
};

// Recast rounds surfaces up to the next voxel boundary; rasterising everything half a voxel lower
// puts the mesh on the geometry instead of up to a voxel above it.
float sink(float cellHeight) {
    return cellHeight * 0.5f;
}

// Appends one triangle list, shifting its indices past the vertices already in the soup: after 100
// vertices, index 2 becomes 102.
void addTriangles(Soup& soup, const NavTriangles& t, unsigned char area, float slope, float lower) {
    const int base = static_cast<int>(soup.vertices.size() / 3);
    for (const auto& v : t.vertices)
        soup.vertices.insert(soup.vertices.end(), {v.x, v.y - lower, v.z});
    const std::size_t firstTriangle = soup.areas.size();
    for (int i : t.indices)
        soup.triangles.push_back(base + i);
    soup.areas.resize(soup.triangles.size() / 3, area);
    // rcMarkWalkableTriangles only sets the area of triangles gentle enough and leaves the others
    // alone, so the new ones have to start at 0. The indices count from the start of the soup,
    // hence the whole vertex array is passed with just the new triangles.
    if (area == RC_WALKABLE_AREA) {
        // Too steep to walk is decided per triangle by its slope.
        std::fill(soup.areas.begin() + firstTriangle, soup.areas.end(), 0);
        rcContext context(false);
        rcMarkWalkableTriangles(
            &context, slope, soup.vertices.data(), static_cast<int>(soup.vertices.size() / 3),
            soup.triangles.data() + firstTriangle * 3, static_cast<int>(soup.areas.size() - firstTriangle),
            soup.areas.data() + firstTriangle);
    }
}

// Lists each triangle under the tiles its bounding box reaches, which may include one the triangle
// itself misses, and widens those tiles' height ranges.
void binTriangles(Soup& soup, const Grid& grid) {
    soup.trianglesPerTile.assign(static_cast<std::size_t>(grid.tilesX) * grid.tilesZ, {});
    soup.tileMinY.assign(soup.trianglesPerTile.size(), INFINITY);
    soup.tileMaxY.assign(soup.trianglesPerTile.size(), -INFINITY);
    // A tile is rasterised with a border around it, so a triangle lying just outside has to be
    // listed there too.
    const float border = grid.config.borderSize * grid.config.cs;
    const int count = static_cast<int>(soup.areas.size());
    for (int t = 0; t < count; ++t) {
        float minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
        float minY = INFINITY, maxY = -INFINITY;
        for (int c = 0; c < 3; ++c) {
            const float* v = &soup.vertices[soup.triangles[t * 3 + c] * 3];
            minX = std::min(minX, v[0]);
            maxX = std::max(maxX, v[0]);
            minZ = std::min(minZ, v[2]);
            minY = std::min(minY, v[1]);
            maxY = std::max(maxY, v[1]);
            maxZ = std::max(maxZ, v[2]);
        }
        // Clamping puts what sticks out past the grid into the outermost tiles. With tiles 19.2
        // wide, an origin of 0 and 2 tiles, x = 38.4 gives 2 and becomes 1.
        auto tileOf = [&](float world, float origin, int tiles) {
            return std::clamp(static_cast<int>(std::floor((world - origin) / grid.tileWorld)), 0, tiles - 1);
        };
        const int x0 = tileOf(minX - border, grid.origin[0], grid.tilesX);
        const int x1 = tileOf(maxX + border, grid.origin[0], grid.tilesX);
        const int z0 = tileOf(minZ - border, grid.origin[2], grid.tilesZ);
        const int z1 = tileOf(maxZ + border, grid.origin[2], grid.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const std::size_t tile = static_cast<std::size_t>(z) * grid.tilesX + x;
                soup.trianglesPerTile[tile].push_back(t);
                soup.tileMinY[tile] = std::min(soup.tileMinY[tile], minY);
                soup.tileMaxY[tile] = std::max(soup.tileMaxY[tile], maxY);
            }
    }
}

// Owns Recast's intermediate results, so each way out of buildTile frees what was allocated by
// then; the free functions accept null.
struct Heightfields {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~Heightfields() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Height ranges are whole steps of 16 voxels from height 0, so that voxels line up across tiles and a
// tile's range moves only when its own geometry does.
float heightStep(const rcConfig& cfg) {
    return cfg.ch * 16;
}

// The configuration of one tile: the grid's, with the tile's bounds (its border included), from
// below its lowest triangle to head room above its highest one.
rcConfig tileConfig(const Grid& grid, const Soup& soup, int tileX, int tileZ) {
    // Only for tiles with triangles: an empty tile's height range is still infinite.
    rcConfig cfg = grid.config;
    const std::size_t tile = static_cast<std::size_t>(tileZ) * grid.tilesX + tileX;
    const float step = heightStep(cfg);
    cfg.bmin[0] = grid.origin[0] + tileX * grid.tileWorld - cfg.borderSize * cfg.cs;
    // Flat ground at height 0 sits at -0.1 once lowered. With a cellHeight of 0.2 and agents 2.0
    // high, the bottom is floor(-0.3 / 3.2) * 3.2 = -3.2 and the top is ceil(2.1 / 3.2) * 3.2 =
    // 3.2.
    cfg.bmin[1] = std::floor((soup.tileMinY[tile] - cfg.ch) / step) * step;
    cfg.bmin[2] = grid.origin[2] + tileZ * grid.tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = grid.origin[0] + (tileX + 1) * grid.tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[1] = std::ceil((soup.tileMaxY[tile] + grid.headRoom) / step) * step;
    cfg.bmax[2] = grid.origin[2] + (tileZ + 1) * grid.tileWorld + cfg.borderSize * cfg.cs;
    return cfg;
}

bool overlaps(const Footprint& f, const rcConfig& cfg) {
    // Looks at x and z alone, with touching edges counted as overlap. A footprint over just the
    // border still matters, because erosion can carry its effect into the tile.
    return !(f.maxX < cfg.bmin[0] || f.minX > cfg.bmax[0] || f.maxZ < cfg.bmin[2] || f.minZ > cfg.bmax[2]);
}

// Everything a tile's build reads: the settings, the grid, the tile's place and the triangles and
// footprints that overlap it. Equal hashes build equal tiles.
std::uint64_t tileHash(const Soup& soup, const Grid& grid, const NavMeshBuildSettings& settings, int tileX,
                       int tileZ) {
    // A new input to buildTile has to be hashed here too, or a stored tile built without it would
    // still match.
    NavHash h;
    h.add(settings.agentRadius);
    h.add(settings.agentHeight);
    h.add(settings.agentMaxClimb);
    h.add(settings.agentMaxSlope);
    h.add(settings.cellSize);
    h.add(settings.cellHeight);
    h.add(settings.tileSize);
    h.add(grid.origin[0]);
    h.add(grid.origin[2]);
    h.add(grid.tileWorld);
    h.add(tileX);
    h.add(tileZ);
    // Positions are hashed instead of indices, since indices shift when geometry elsewhere gains
    // or loses vertices.
    for (int t : soup.trianglesPerTile[tileZ * grid.tilesX + tileX]) {
        for (int c = 0; c < 3; ++c)
            h.bytes(&soup.vertices[soup.triangles[t * 3 + c] * 3], 3 * sizeof(float));
        h.add(soup.areas[t]);
    }
    const rcConfig cfg = tileConfig(grid, soup, tileX, tileZ);
    // The same test as in buildTile, so a footprint counts here exactly when it is cut out there.
    for (const Footprint& f : soup.footprints) {
        if (!overlaps(f, cfg)) continue;
        h.bytes(f.hull.data(), f.hull.size() * sizeof(float));
        h.add(f.minY);
        h.add(f.maxY);
    }
    return h.value();
}

// Builds one tile; false with `error` set on failure, true with empty `out` when the tile has no
// walkable ground.
bool buildTile(const Soup& soup, const Grid& grid, const NavMeshBuildSettings& settings, int tileX, int tileZ,
               std::vector<unsigned char>& out, std::string& error) {
    const std::vector<int>& triangles = soup.trianglesPerTile[tileZ * grid.tilesX + tileX];
    if (triangles.empty()) return true;

    BuildContext context;
    rcConfig cfg = tileConfig(grid, soup, tileX, tileZ);

    Heightfields h;
    auto fail = [&](const char* step) {
        error = std::string("navigation tile ") + std::to_string(tileX) + "," + std::to_string(tileZ) + ": " +
                step + (context.firstError.empty() ? "" : " (" + context.firstError + ")");
        return false;
    };

    h.solid = rcAllocHeightfield();
    if (!h.solid ||
        !rcCreateHeightfield(&context, *h.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("out of memory for the height field");
    for (int t : triangles) {
        const int* tri = &soup.triangles[t * 3];
        // Where the tops of two merging spans lie within walkableClimb voxels of each other,
        // Recast keeps the higher area value, so the ground can win over a low obstacle's null
        // area. The footprint cut further down settles those cases.
        if (!rcRasterizeTriangle(&context, &soup.vertices[tri[0] * 3], &soup.vertices[tri[1] * 3],
                                 &soup.vertices[tri[2] * 3], soup.areas[t], *h.solid, cfg.walkableClimb))
            return fail("could not rasterise the geometry");
    }

    // The first filter makes low steps above walkable ground walkable again, so it has to run
    // before the ledge filter, whose removals it could otherwise undo.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *h.solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *h.solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *h.solid);

    h.compact = rcAllocCompactHeightfield();
    if (!h.compact ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *h.solid, *h.compact))
        return fail("could not build the compact height field");
    // Not needed any more, and freeing it now lowers the tile's peak memory; the null keeps the
    // destructor from freeing it twice.
    rcFreeHeightField(h.solid);
    h.solid = nullptr;

    // Cut the ground out under blocking shapes before eroding, so the agent radius is kept from them
    // as from any wall.
    const float climb = std::max(settings.agentMaxClimb, settings.cellHeight);
    for (const Footprint& f : soup.footprints) {
        if (!overlaps(f, cfg)) continue;
        // For an obstacle from 0 to 1 with a climb of 0.4 and a cellHeight of 0.2, lowered by 0.1,
        // this clears -0.5 to 1.1: the ground it stands on as well as its top.
        rcMarkConvexPolyArea(&context, f.hull.data(), static_cast<int>(f.hull.size() / 3), f.minY - climb,
                             f.maxY + settings.cellHeight, RC_NULL_AREA, *h.compact);
    }
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *h.compact))
        return fail("could not erode the walkable area");

    // Monotone partitioning: much cheaper than watershed, and the straight-path step smooths out the
    // long thin polygons it makes.
    if (!rcBuildRegionsMonotone(&context, *h.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("could not build regions");

    h.contours = rcAllocContourSet();
    if (!h.contours ||
        !rcBuildContours(&context, *h.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *h.contours))
        return fail("could not build contours");
    // No walkable ground is a success: out stays empty and the caller keeps the tile that way.
    if (h.contours->nconts == 0) return true;

    h.polys = rcAllocPolyMesh();
    if (!h.polys || !rcBuildPolyMesh(&context, *h.contours, cfg.maxVertsPerPoly, *h.polys))
        return fail("could not build polygons");
    h.detail = rcAllocPolyMeshDetail();
    if (!h.detail || !rcBuildPolyMeshDetail(&context, *h.polys, *h.compact, cfg.detailSampleDist,
                                            cfg.detailSampleMaxError, *h.detail))
        return fail("could not build the detail mesh");
    if (h.polys->npolys == 0) return true;
    // Detour's tiles index vertices with 16 bits; checking before dtCreateNavMeshData gives an
    // error that names the remedy.
    if (h.polys->nverts >= 0xffff) return fail("too many vertices in one tile; lower tileSize");

    // Recast leaves the flags at zero, and Detour's default query filter skips polygons without a
    // flag.
    for (int i = 0; i < h.polys->npolys; ++i)
        h.polys->flags[i] = h.polys->areas[i] == RC_WALKABLE_AREA ? walkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = h.polys->verts;
    params.vertCount = h.polys->nverts;
    params.polys = h.polys->polys;
    params.polyAreas = h.polys->areas;
    params.polyFlags = h.polys->flags;
    params.polyCount = h.polys->npolys;
    params.nvp = h.polys->nvp;
    params.detailMeshes = h.detail->meshes;
    params.detailVerts = h.detail->verts;
    params.detailVertsCount = h.detail->nverts;
    params.detailTris = h.detail->tris;
    params.detailTriCount = h.detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tileX;
    params.tileY = tileZ;
    params.tileLayer = 0;
    // The polygon mesh's bounds no longer include the border, unlike those in cfg.
    rcVcopy(params.bmin, h.polys->bmin);
    rcVcopy(params.bmax, h.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("could not create the tile data");
    out.assign(data, data + size);
    dtFree(data);
    return true;
}

} // namespace

std::shared_ptr<NavMeshTiles> buildNavMeshTiles(const NavBuildInput& input,
                                                const NavMeshBuildSettings& settings, std::string& error,
                                                const NavTileStore* store, NavBuildStats* stats) {
    if (std::string why = settings.validate(); !why.empty()) {
        error = "navigation settings: " + why;
        return nullptr;
    }
    if (std::string why = checkTriangles(input.walkable, "walkable geometry"); !why.empty()) {
        error = why;
        return nullptr;
    }
    for (const auto& obstacle : input.obstacles)
        if (std::string why = checkTriangles(obstacle, "obstacle geometry"); !why.empty()) {
            error = why;
            return nullptr;
        }
    if (input.walkable.empty()) {
        error = "no walkable geometry to build a navigation mesh from";
        return nullptr;
    }

    Soup soup;
    const float lower = sink(settings.cellHeight);
    addTriangles(soup, input.walkable, RC_WALKABLE_AREA, settings.agentMaxSlope, lower);
    for (const auto& obstacle : input.obstacles) {
        if (obstacle.empty()) continue;
        addTriangles(soup, obstacle, RC_NULL_AREA, settings.agentMaxSlope, lower);
        Footprint f = footprintOf(obstacle, lower);
        if (!f.hull.empty()) soup.footprints.push_back(std::move(f));
    }

    Bounds bounds;
    for (const auto& v : input.walkable.vertices)
        bounds.add(v);
    for (const auto& obstacle : input.obstacles)
        for (const auto& v : obstacle.vertices)
            bounds.add(v);

    Grid grid;
    rcConfig& cfg = grid.config;
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding errs towards less walkable
    // ground. With cells of 0.3 by 0.2, height 2.0 becomes 10 voxels, climb 0.4 becomes 2 and
    // radius 0.5 becomes 2, or 0.6 in world units.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = vertsPerPoly;
    cfg.tileSize = settings.tileSize;
    // The border has to exceed the radius, so that erosion near a shared edge comes out the same
    // in both neighbours. A radius of 2 gives a border of 5 and, for 64-cell tiles, a width of 74.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch * 1.0f;
    grid.tileWorld = cfg.tileSize * cfg.cs;
    grid.headRoom = settings.agentHeight + cfg.ch;
    // The grid starts on a whole tile, so that changing geometry in one place leaves the other
    // tiles' builds (and hashes) as they were.
    grid.origin[0] = std::floor(bounds.min[0] / grid.tileWorld) * grid.tileWorld;
    grid.origin[1] = std::floor((bounds.min[1] - cfg.ch) / heightStep(cfg)) * heightStep(cfg);
    grid.origin[2] = std::floor(bounds.min[2] / grid.tileWorld) * grid.tileWorld;

    // Recast packs span heights into 13 bits, so the level's height in voxels, rounded out to
    // whole steps, has to stay below 8191. At a cellHeight of 0.2 that is about 1638 m.
    const float spanLimit =
        (std::ceil((bounds.max[1] + grid.headRoom) / heightStep(cfg)) * heightStep(cfg) - grid.origin[1]) /
        cfg.ch;
    if (spanLimit >= RC_SPAN_MAX_HEIGHT) {
        error = "the level is too tall for a cellHeight of " + std::to_string(cfg.ch) + " m";
        return nullptr;
    }

    grid.tilesX = std::max(1, static_cast<int>(std::ceil((bounds.max[0] - grid.origin[0]) / grid.tileWorld)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((bounds.max[2] - grid.origin[2]) / grid.tileWorld)));
    const long long tileCount = static_cast<long long>(grid.tilesX) * grid.tilesZ;
    // The fewest bits that can number the tiles. 300 tiles need 9, so maxTiles becomes 512 and 13
    // bits are left for polygons, or 8192 per tile. At the limit of 14 there are still 8 bits, or
    // 256 polygons.
    const int tileBits =
        tileCount <= 1 ? 1 : static_cast<int>(std::ceil(std::log2(static_cast<double>(tileCount))));
    if (tileBits > 14) {
        error = "the level needs " + std::to_string(tileCount) +
                " navigation tiles, more than a mesh can hold; raise tileSize or cellSize";
        return nullptr;
    }
    const int polyBits = std::min(referenceBits - tileBits, 16);

    binTriangles(soup, grid);

    auto tiles = std::make_shared<NavMeshTiles>();
    for (int i = 0; i < 3; ++i)
        tiles->origin[i] = grid.origin[i];
    tiles->tileWidth = grid.tileWorld;
    tiles->tileHeight = grid.tileWorld;
    tiles->maxTiles = 1 << tileBits;
    tiles->maxPolys = 1 << polyBits;

    // Which tiles have geometry, what their builds would read, and which the store already has.
    std::vector<NavMeshTiles::Tile> built;
    // Holds positions in built, not pointers, because built may move its tiles as it grows.
    std::vector<std::size_t> toBuild;
    for (int z = 0; z < grid.tilesZ; ++z)
        for (int x = 0; x < grid.tilesX; ++x) {
            if (soup.trianglesPerTile[z * grid.tilesX + x].empty()) continue;
            NavMeshTiles::Tile tile;
            tile.x = x;
            tile.z = z;
            tile.hash = tileHash(soup, grid, settings, x, z);
            // A match may have empty data: that tile is known to have no walkable ground and is
            // not built again.
            if (const NavMeshTiles::Tile* known = store ? store->find(x, z, tile.hash) : nullptr)
                tile.data = known->data;
            else
                toBuild.push_back(built.size());
            built.push_back(std::move(tile));
        }
    if (stats) {
        stats->tiles = static_cast<int>(built.size());
        stats->built = static_cast<int>(toBuild.size());
    }

    const long long buildCount = static_cast<long long>(toBuild.size());
    // Hands out positions in toBuild; each increment yields a different one, so no two workers
    // write the same tile.
    std::atomic<long long> next{0};
    std::mutex errorLock;
    std::string firstError;
    auto worker = [&] {
        for (long long i = next++; i < buildCount; i = next++) {
            std::string tileError;
            bool ok = false;
            NavMeshTiles::Tile& tile = built[toBuild[i]];
            // Nothing may escape a worker thread; running out of memory fails the build instead.
            try {
                ok = buildTile(soup, grid, settings, tile.x, tile.z, tile.data, tileError);
            } catch (const std::exception& e) {
                tileError = std::string("navigation tile build failed: ") + e.what();
            }
            // The first failure to take the lock is the one reported. Moving next to the end stops
            // the other workers after the tile they are on.
            if (!ok) {
                std::lock_guard lock(errorLock);
                if (firstError.empty()) firstError = tileError;
                next = buildCount;
            }
        }
    };
    // hardware_concurrency may return 0, hence the 1. The calling thread is one of the workers: 3
    // tiles on 8 cores start 2 more threads, and nothing to build starts none.
    const unsigned threads = static_cast<unsigned>(
        std::min<long long>(buildCount, std::max(1u, std::thread::hardware_concurrency())));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    // firstError and built are read without the lock from here on, so the threads have to be
    // finished.
    for (auto& thread : pool)
        thread.join();
    if (!firstError.empty()) {
        error = firstError;
        return nullptr;
    }

    // Empty tiles stay in the result for reuse; the build fails here only when no tile, built or
    // reused, has any data.
    bool walkable = false;
    for (auto& tile : built) {
        walkable = walkable || !tile.data.empty();
        tiles->tiles.push_back(std::move(tile));
    }
    if (!walkable) {
        error = "the geometry has no walkable ground for agents of this size";
        return nullptr;
    }
    return tiles;
}

} // namespace nav
