/*
 * Builds navigation meshes from boxes and checks the paths, nearest points and refusals that come
 * back. The fixture builds the same walled level anew for each of its tests, so those tests only
 * query. The build tests call the builder themselves, to see what it does with bad input, an
 * oversized floor and a shared cache. Expected values follow from the box sizes and the settings,
 * with margins for the mesh being an approximation.
 */
#include "NavTestShapes.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Vector3;
using nav::NavMesh;
using nav::NavMeshPathStatus;

namespace {

// A 30 x 30 m floor with a 12 m wall across the middle, and a separate 4 x 4 m platform beyond a gap.
struct Level {
    const Vector3 wallCenter{0, 1, 0};
    const Vector3 wallSize{12, 2, 1};
    nav::NavBuildInput input;
    Level() {
        // Centred half a metre down and one metre thick, so the walkable top lies at y = 0; it
        // spans -15 to 15 in x and z.
        input.walkable = navtest::box({0, -0.5f, 0}, {30, 1, 30});
        // Spans x from 38 to 42, which leaves 23 m without ground between it and the floor's edge
        // at 15.
        input.walkable.append(navtest::box({40, -0.5f, 0}, {4, 1, 4}));
        // The wall goes in as an obstacle rather than as walkable triangles, so its top offers no
        // ground. It covers x from -6 to 6 and leaves 9 m of floor at each end.
        input.obstacles.push_back(navtest::box(wallCenter, wallSize));
    }
};

// Whether any stretch of the path passes over the footprint of the box.
bool crosses(const nav::NavMeshPath& path, const Vector3& center, const Vector3& size) {
    // Starts at the second corner because each leg needs its predecessor; a path with fewer than
    // two corners crosses nothing.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (int s = 0; s <= 50; ++s) {
            // Both ends of the leg are sampled, 51 points in all: on a 10 m leg that is one every
            // 0.2 m.
            const Vector3 p = glm::mix(path.corners[i - 1], path.corners[i], s / 50.0f);
            if (navtest::insideFootprint(p, center, size)) return true;
        }
    return false;
}

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A failed assertion here keeps the test body from running, so the tests can take the mesh
        // as built. The null argument is the cache, so no build is shared between tests.
        ASSERT_TRUE(mesh.build(level.input, settings, nullptr, &error)) << error;
    }
    Level level;
    nav::NavMeshBuildSettings settings;
    NavMesh mesh;
};

TEST_F(NavMeshTest, PathGoesAroundTheObstacle) {
    // The straight line between these points runs through the middle of the wall.
    const Vector3 from{0, 0, -6}, to{0, 0, 6};
    const nav::NavMeshPath path = mesh.calculatePath(from, to);
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, end and at least one turn between them; two corners would mean a straight line
    // through the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::length(path.corners.front() - from), 0, 0.3f);
    EXPECT_NEAR(glm::length(path.corners.back() - to), 0, 0.3f);
    EXPECT_FALSE(crosses(path, level.wallCenter, level.wallSize));
    // Round the nearer end of the wall: a little more than the two legs to (6.5, 0, 0).
    EXPECT_GT(path.length(), 2 * std::sqrt(6.5f * 6.5f + 36.0f) - 0.5f);
    // The two legs come to about 17.7 m, so 20 leaves room for rounding the wall's end but not for
    // a long detour.
    EXPECT_LT(path.length(), 20.0f);
}

TEST_F(NavMeshTest, UnreachableAndOffMeshPathsAreReported) {
    // Both ends are on walkable ground, but nothing joins the floor to the platform.
    const nav::NavMeshPath partial = mesh.calculatePath({0, 0, -6}, {40, 0, 0});
    EXPECT_EQ(partial.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(partial.corners.empty());
    // It ends at the floor's edge nearest the platform.
    EXPECT_NEAR(partial.corners.back().x, 15 - settings.agentRadius, 0.5f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A target far from any ground, a start far from it, and a coordinate that is not a number:
    // unlike the unreachable platform, these give no corners at all.
    for (const auto& [from, to] : {std::pair{Vector3{0, 0, -6}, Vector3{100, 0, 100}},
                                   std::pair{Vector3{100, 0, 100}, Vector3{0, 0, -6}},
                                   std::pair{Vector3{0, 0, -6}, Vector3{nan, 0, 0}}}) {
        const nav::NavMeshPath none = mesh.calculatePath(from, to);
        EXPECT_EQ(none.status, NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(none.corners.empty());
    }
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestWalkablePoint) {
    // The point hangs 1.5 m above open floor, within the reach of 2, so the answer lies straight
    // below it and x and z stay the same.
    const auto above = mesh.samplePosition({3, 1.5f, 5}, 2);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->position.x, 3, 0.01f);
    EXPECT_NEAR(above->position.z, 5, 0.01f);
    EXPECT_NEAR(above->position.y, 0, 0.25f);
    // The distance is measured in three dimensions from the queried point, so here it is mostly
    // height.
    EXPECT_NEAR(above->distance, glm::length(above->position - Vector3(3, 1.5f, 5)), 1e-4f);

    // On top of the wall is not walkable: the nearest point is on the floor beside it.
    const auto onWall = mesh.samplePosition({0, 2, 0}, 3);
    ASSERT_TRUE(onWall);
    // The ground starts half the wall's thickness plus the agent's radius from its middle, less
    // one cell for the grid. Both sides are equally near, hence the absolute value.
    EXPECT_GE(std::abs(onWall->position.z),
              level.wallSize.z * 0.5f + settings.agentRadius - settings.cellSize);

    // Ten metres up is out of a reach of 2, and a negative reach finds nothing even for a point at
    // floor height.
    EXPECT_FALSE(mesh.samplePosition({3, 10, 5}, 2));
    EXPECT_FALSE(mesh.samplePosition({3, 0, 5}, -1));
}

TEST(NavMeshBuild, BadInputIsRefusedAndTheMeshKept) {
    NavMesh mesh;
    nav::NavMeshBuildSettings settings;
    nav::NavTriangles floor = navtest::box({0, -0.5f, 0}, {10, 1, 10});
    // This good mesh is what every refused build below has to leave in place.
    ASSERT_TRUE(mesh.build(floor.vertices, floor.indices, settings));

    nav::NavMeshBuildSettings zeroCell = settings;
    zeroCell.cellSize = 0;
    nav::NavMeshBuildSettings steep = settings;
    steep.agentMaxSlope = 90;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        nav::NavMeshBuildSettings settings;
        const char* says;
    };
    // The last case is well-formed input: its triangle stands upright in the plane x = 0, so it
    // gets past the input checks and fails only for lack of ground.
    const Case cases[] = {
        {"index out of range", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}, settings, "out of range"},
        {"negative index", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, -1, 2}, settings, "out of range"},
        {"partial triangle", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}, settings, "multiple of 3"},
        {"not a number", {{0, 0, 0}, {nan, 0, 0}, {0, 0, 1}}, {0, 1, 2}, settings, "finite"},
        {"nothing", {}, {}, settings, "no walkable geometry"},
        {"zero cell size", floor.vertices, floor.indices, zeroCell, "cellSize"},
        {"vertical slope", floor.vertices, floor.indices, steep, "agentMaxSlope"},
        {"too steep to walk", {{0, 0, 0}, {0, 10, 0}, {0, 0, 10}}, {0, 1, 2}, settings, "no walkable ground"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A case that fails here does not stop the others from running.
        EXPECT_FALSE(mesh.build(c.vertices, c.indices, c.settings, &error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        ASSERT_TRUE(mesh.isBuilt()) << c.name;
        // Querying the first floor shows that the old mesh still answers, not merely that some
        // flag is set.
        EXPECT_TRUE(mesh.samplePosition({0, 0, 0}, 1)) << c.name;
    }
}

TEST(NavMeshBuild, TooLargeALevelIsRefused) {
    NavMesh mesh;
    nav::NavMeshBuildSettings settings;
    settings.tileSize = 16;
    nav::NavTriangles floor = navtest::box({0, -0.5f, 0}, {100000, 1, 100000});
    std::string error;
    EXPECT_FALSE(mesh.build(floor.vertices, floor.indices, settings, &error));
    EXPECT_NE(error.find("tiles"), std::string::npos) << error;
    // No earlier build succeeded here, so there is no mesh to keep.
    EXPECT_FALSE(mesh.isBuilt());
}

TEST(NavMeshBuild, CacheReusesABuildOfTheSameGeometry) {
    nav::NavMeshCache cache;
    nav::NavMeshBuildSettings settings;
    Level level;
    NavMesh first, second, moved;
    // The first build finds the cache empty and fills it; the second, with equal input, is served
    // from it.
    ASSERT_TRUE(first.build(level.input, settings, &cache));
    EXPECT_FALSE(first.lastBuildWasCached());
    ASSERT_TRUE(second.build(level.input, settings, &cache));
    EXPECT_TRUE(second.lastBuildWasCached());
    EXPECT_EQ(second.polygonCount(), first.polygonCount());
    EXPECT_EQ(second.calculatePath({0, 0, -6}, {0, 0, 6}).length(),
              first.calculatePath({0, 0, -6}, {0, 0, 6}).length());

    // Moving the wall, or other settings, is another mesh.
    level.input.obstacles[0] = navtest::box({3, 1, 0}, level.wallSize);
    ASSERT_TRUE(moved.build(level.input, settings, &cache));
    EXPECT_FALSE(moved.lastBuildWasCached());
    settings.agentRadius = 0.8f;
    // The geometry is the same as in the build just before, so only the changed radius can cause
    // this miss.
    ASSERT_TRUE(moved.build(level.input, settings, &cache));
    EXPECT_FALSE(moved.lastBuildWasCached());
}

} // namespace
