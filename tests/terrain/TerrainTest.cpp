// The terrain: heights and normals where the grid puts them, the collider and the drawn chunks
// agreeing with heightAt, and props set on the ground by SnapToTerrain.

#include "platform/terrain/Terrain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/terrain/SnapToTerrain.h"
#include "platform/terrain/SwingingDoor.h"
#include "platform/terrain/WindBlown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using engine::Vector3;
using terrain::Terrain;

class TerrainTest : public ::testing::Test {
protected:
    TerrainTest() {
        physics::registerPhysicsTypes();
        terrain::registerTerrainTypes();
        physics::install(world.engine());
    }

    // 100 × 100 m in 10 m cells, centred on (0, 2, 0); its object wakes (and builds the collider)
    // when the test activates it.
    Terrain& create(int resolution = 11) {
        auto& object = world.create("Terrain");
        object.setActive(false);
        object.transform().setPosition({0, 2, 0});
        auto& t = object.addComponent<Terrain>();
        t.size = {100, 0, 100};
        t.resolution = resolution;
        return t;
    }

    // A plane rising 0.1 m a metre to the east: a Flatten band wide enough to cover everything,
    // aiming from 0 at x = -60 to 12 at x = 60 (world heights), so the ground is 0.1 x + 6.
    Terrain& ramp() {
        Terrain& t = create();
        t.heightScale = 0;
        terrain::TerrainShape shape;
        shape.kind = terrain::TerrainShapeKind::Flatten;
        shape.from = {-60, 0, 0};
        shape.to = {60, 12, 0};
        shape.width = 1000;
        t.shapes = {shape};
        t.gameObject().setActive(true);
        return t;
    }

    engine::testing::World world;
};

TEST_F(TerrainTest, HeightAndNormalFollowTheGroundBetweenGridPointsAndHoldAtTheBorder) {
    Terrain& t = ramp();
    struct Case {
        float x, z, height;
    };
    const Case cases[] = {
        {0, 0, 6},       // a grid point
        {25, -13, 8.5f}, // inside a cell, on either side of its diagonal
        {-47.3f, 3.1f, 1.27f},
        {33.0f, 41.0f, 9.3f},
        {50, 50, 11},    // the far corner
        {80, 0, 11},     // east of the terrain: the border's height
        {-200, -200, 1}, // the south-west corner's
    };
    const Vector3 up = glm::normalize(Vector3(-0.1f, 1, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.z);
        EXPECT_NEAR(t.heightAt(c.x, c.z), c.height, 1e-3f);
        const Vector3 n = t.normalAt(c.x, c.z);
        EXPECT_NEAR(n.x, up.x, 1e-3f);
        EXPECT_NEAR(n.y, up.y, 1e-3f);
        EXPECT_NEAR(n.z, 0, 1e-3f);
    }
}

TEST_F(TerrainTest, AHillIsHighestOnItsLineAndFadesOverItsFalloff) {
    Terrain& t = create(51);
    t.heightScale = 0;
    terrain::TerrainShape hill;
    hill.kind = terrain::TerrainShapeKind::Raise;
    hill.from = {-50, 0, 0};
    hill.to = {50, 0, 0};
    hill.width = 10;
    hill.falloff = 10;
    hill.height = 8;
    t.shapes = {hill};
    t.gameObject().setActive(true);
    EXPECT_NEAR(t.heightAt(0, 0), 10, 1e-3f);
    EXPECT_NEAR(t.heightAt(10, 4), 10, 1e-3f);
    const float slope = t.heightAt(0, 10);
    EXPECT_GT(slope, 2.5f);
    EXPECT_LT(slope, 9.5f);
    EXPECT_NEAR(t.heightAt(0, 20), 2, 1e-3f);
    // On the northern flank the ground leans north.
    EXPECT_GT(t.normalAt(0, 8).z, 0.1f);
    EXPECT_LT(t.normalAt(0, -8).z, -0.1f);
}

TEST_F(TerrainTest, TheColliderAndTheDrawnChunksAreTheGroundHeightAtReports) {
    Terrain& t = create(41);
    t.heightScale = 12;
    t.seed = 7;
    t.noiseScale = 30;
    t.chunkQuads = 16;
    t.gameObject().setActive(true);
    world.step(0.02f);
    ASSERT_NE(t.gameObject().getComponent<physics::MeshCollider>(), nullptr);
    // Rays straight down land on heightAt, between grid points as on them.
    for (float x = -45; x < 45; x += 7.3f)
        for (float z = -45; z < 45; z += 9.1f) {
            physics::RaycastHit hit;
            ASSERT_TRUE(physics::Physics::raycast({x, 100, z}, {0, -1, 0}, hit)) << x << ", " << z;
            EXPECT_NEAR(hit.point.y, t.heightAt(x, z), 2e-3f) << x << ", " << z;
        }
    // Every vertex of every drawn chunk (drawn at the object's position) stands on the ground.
    const Vector3 position = t.transform().position();
    ASSERT_EQ(t.chunksPerSide(), 3);
    for (int cz = 0; cz < t.chunksPerSide(); ++cz)
        for (int cx = 0; cx < t.chunksPerSide(); ++cx) {
            const mesh::MeshData chunk = t.chunkMesh(cx, cz);
            ASSERT_FALSE(chunk.positions.empty());
            for (const Vector3& local : chunk.positions) {
                const Vector3 p = local + position;
                ASSERT_NEAR(p.y, t.heightAt(p.x, p.z), 1e-3f) << cx << ", " << cz;
            }
            Vector3 min, max;
            t.chunkBounds(cx, cz, min, max);
            EXPECT_LE(min.y, chunk.boundsMin.y + position.y + 1e-3f);
            EXPECT_GE(max.y, chunk.boundsMax.y + position.y - 1e-3f);
        }
}

TEST_F(TerrainTest, SnappedPropsStandOnTheGroundAndRocksLeanWithIt) {
    ramp();
    // Both wake when the props are switched on, as a scene's objects do once loaded.
    auto& props = world.create("Props");
    props.setActive(false);
    auto& post = world.create("Post", &props);
    post.transform().setPosition({20, 50, 10});
    post.addComponent<terrain::SnapToTerrain>().offset = -0.25f;
    auto& rock = world.create("Rock", &props);
    rock.transform().setPosition({-30, -5, 0});
    rock.addComponent<terrain::SnapToTerrain>().alignToSlope = true;
    props.setActive(true);
    EXPECT_NEAR(post.transform().position().y, 8 - 0.25f, 1e-3f);
    EXPECT_NEAR(post.transform().up().y, 1, 1e-5f);
    EXPECT_NEAR(rock.transform().position().y, 3, 1e-3f);
    const Vector3 lean = rock.transform().up();
    EXPECT_NEAR(lean.x, -0.1f / std::sqrt(1.01f), 1e-3f);
    EXPECT_NEAR(lean.y, 1 / std::sqrt(1.01f), 1e-3f);
}

TEST_F(TerrainTest, ASwingingDoorGivesWayToThePlayerAndSwingsShutBehindThem) {
    auto& leaf = world.create("DoorLeft");
    auto& door = leaf.addComponent<terrain::SwingingDoor>();
    auto& player = world.create("Cowboy");
    player.setTag("Player");
    player.transform().setPosition({0.5f, 0, 1.2f});
    auto tip = [&] { return leaf.transform().position() + leaf.transform().right() * door.leafWidth; };
    world.steps(40, 1.0f / 60.0f);
    // Coming from the front, the far edge swings away to the back.
    EXPECT_LT(tip().z, -0.5f);
    EXPECT_GT(door.openness(), 50);
    // From the back it gives way to the front.
    player.transform().setPosition({0.5f, 0, -1.2f});
    world.steps(60, 1.0f / 60.0f);
    EXPECT_GT(tip().z, 0.5f);
    // Gone: it swings through shut at least once, then settles closed.
    player.transform().setPosition({0, 0, 30});
    bool crossed = false;
    for (int i = 0; i < 300; ++i) {
        world.step(1.0f / 60.0f);
        crossed = crossed || door.openness() > 5;
    }
    EXPECT_TRUE(crossed);
    EXPECT_NEAR(door.openness(), 0, 2);
    EXPECT_NEAR(tip().z, 0, 0.05f);
}

TEST_F(TerrainTest, ATumbleweedRollsDownwindOnTheGroundAndComesBackGrown) {
    Terrain& ground = ramp();
    auto& weed = world.create("Tumbleweed");
    weed.transform().setPosition({-20, 4, 0});
    auto& blown = weed.addComponent<terrain::WindBlown>();
    blown.wind = {3, 0, 0};
    blown.travel = 12;
    world.steps(60, 1.0f / 60.0f);
    // A second downwind, on the ground (or hopping just above it), turned as it rolled.
    const Vector3 p = weed.transform().position();
    EXPECT_NEAR(p.x, -17, 0.1f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    EXPECT_GE(p.y, ground.heightAt(p.x, p.z) + blown.radius - 1e-3f);
    EXPECT_LE(p.y, ground.heightAt(p.x, p.z) + blown.radius + blown.hop + 1e-3f);
    EXPECT_LT(weed.transform().up().y, 0.99f);
    EXPECT_NEAR(weed.transform().localScale().x, 1, 1e-3f);
    // Near the end of its run it has all but shrunk away; then it starts over from where it stood.
    world.steps(174, 1.0f / 60.0f); // 3.9 s in all: 11.7 of its 12 m
    EXPECT_LT(weed.transform().localScale().x, 0.3f);
    world.steps(10, 1.0f / 60.0f);
    EXPECT_LT(weed.transform().position().x, -19);
}

TEST(TerrainHeightmap, A16BitPictureGivesTheHeightsAndAMissingOneFallsBackToNoise) {
    // Ramp16.png: 5 × 5 greys rising 16,000 a column to the east, read from a content folder.
    engine::testing::TempDir content;
    std::filesystem::create_directories(content.path() / "terrain");
    std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() / "Ramp16.png",
                               content.path() / "terrain" / "Ramp16.png");
    engine::testing::WorldOptions options;
    options.contentDir = content.path();
    engine::testing::World world(options);
    terrain::registerTerrainTypes();
    auto& object = world.create("Terrain");
    object.setActive(false);
    auto& t = object.addComponent<Terrain>();
    t.size = {40, 0, 40};
    t.resolution = 9; // twice the picture's: every other point lies between two pixels
    t.heightScale = 10;
    t.heightmap = "Ramp16";
    t.collider = false;
    object.setActive(true);
    const float column = 10.0f * 16000.0f / 65535.0f;
    for (int i = 0; i <= 8; ++i) {
        const float x = -20.0f + 5.0f * static_cast<float>(i);
        EXPECT_NEAR(t.heightAt(x, 7), column * static_cast<float>(i) / 2, 1e-3f) << "x = " << x;
    }
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);

    auto& other = world.create("Other");
    other.setActive(false);
    auto& missing = other.addComponent<Terrain>();
    missing.size = {40, 0, 40};
    missing.resolution = 9;
    missing.heightmap = "NoSuchPicture";
    missing.collider = false;
    other.setActive(true);
    EXPECT_TRUE(std::isfinite(missing.heightAt(3, 3)));
    EXPECT_TRUE(world.log().contains(
        "heightmap terrain/NoSuchPicture.png cannot be read; the terrain uses noise instead"));
}

} // namespace
