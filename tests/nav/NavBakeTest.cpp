/*
 * Checks how navigation uses a bake file when a scene loads: a fresh one supplies every tile, an
 * outdated one supplies those that still fit, and a missing or damaged one is passed over with a
 * warning while the tiles are built from the geometry. bake() loads a yard, writes its tiles to
 * Yard.nav and clears what was left in memory, so the next load of "Yard" depends on the file. The
 * tests then compare the count of tiles built with the total, read the log and query the mesh.
 */
#include "NavTestShapes.h"

#include "platform/engine/testing/World.h"
#include "platform/nav/NavBakeFile.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/NavigationSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A 60 x 60 m yard (several tiles) with a crate standing at `crateX` on the east-west line.
std::string yard(float crateX) {
    // The ground box is 1 m thick and centred at -0.5, so its top is at y = 0. The crate is 2 m
    // high and centred at 1, so it stands on the ground and covers crateX - 1 to crateX + 1.
    return R"({ "format": 1, "objects": [ { "name": "Yard", "components": [ { "type": "NavMeshSurface" } ],
        "children": [
          { "name": "Ground", "components": [ { "type": "GeometryBox", "center": [0, -0.5, 0], "size": [60, 1, 60] } ] },
          { "name": "Crate", "position": [)" +
           std::to_string(crateX) +
           R"(, 1, 0], "components": [ { "type": "GeometryBox", "size": [2, 2, 2] } ] } ] } ] })";
}

std::string readBytes(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk, without line-end conversion.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Has to give the same value as the checksum in the last 8 bytes of a bake, since two damage cases
// below use it to sign their changed bytes again.
std::uint64_t fnv(const std::string& bytes, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps bytes from 0x80 up from being sign-extended, which would flip the upper
        // bits of the hash as well.
        h ^= static_cast<unsigned char>(bytes[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// A scene folder of its own, with a stand-in scene file so the system expects a bake for "Yard".
class NavBake : public ::testing::Test {
protected:
    void SetUp() override {
        nav::registerNavTypes();
        engine::registerType<navtest::GeometryBox>("GeometryBox");
        system = &nav::install(world.engine());
        folder = temp.path();
        std::ofstream(folder / "Yard.json") << "{}";
        system->setBakeFolder(folder);
    }

    // Loads the yard and writes what it built as the yard's bake.
    void bake(float crateX) {
        // The name "Yard" is what ties the loaded scene to Yard.json and Yard.nav in the bake
        // folder.
        ASSERT_TRUE(world.loadScene(yard(crateX), nullptr, "Yard"));
        std::string error;
        // The tiles are written while the yard is loaded; the empty scene below takes its place.
        ASSERT_TRUE(nav::NavBakeFile::write(folder / "Yard.nav", *system->navMesh().tiles(), error)) << error;
        ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [] })", nullptr, "Empty"));
        // Cached tiles could stand in for the file, and messages from this first load could
        // satisfy a later log check, so both are cleared.
        system->cache().clear();
        world.log().clear();
    }

    engine::testing::World world;
    engine::testing::TempDir temp;
    nav::NavigationSystem* system = nullptr;
    fs::path folder;
};

TEST_F(NavBake, AFreshBakeIsTakenWholeWithoutAWarning) {
    bake(10);
    ASSERT_TRUE(world.loadScene(yard(10), nullptr, "Yard"));
    EXPECT_GT(system->lastBuildStats().tiles, 4);
    // No tile was built, so all of them came from the file.
    EXPECT_EQ(system->lastBuildStats().built, 0);
    EXPECT_FALSE(world.log().contains("Navigation of scene"));
    EXPECT_EQ(nav::calculatePath({0, 0, -20}, {0, 0, 20}).status, nav::NavMeshPathStatus::PathComplete);
}

TEST_F(NavBake, AStaleBakeBuildsOnlyTheChangedTilesAndSaysSoOnce) {
    bake(10);
    // The crate moves from x = 10 to x = -20, so the tiles around both places no longer match the
    // bake.
    ASSERT_TRUE(world.loadScene(yard(-20), nullptr, "Yard"));
    const nav::NavBuildStats stats = system->lastBuildStats();
    EXPECT_GT(stats.built, 0);
    EXPECT_LT(stats.built, stats.tiles / 2) << "the tiles away from both crate places come from the bake";
    EXPECT_TRUE(world.log().contains("Navigation of scene 'Yard': its bake is out of date; built"));
    // The mesh is that of the scene as it is: the crate stands where it stands now.
    EXPECT_FALSE(nav::samplePosition({-20, 2, 0}, 0.5f));
    // The bake has the crate standing here, so open ground shows that the tile of its old place
    // was replaced too.
    EXPECT_TRUE(nav::samplePosition({10, 0, 0}, 0.5f));
}

TEST_F(NavBake, AMissingOrDamagedBakeIsBuiltFromTheGeometryWithAWarning) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage; // null: no bake at all
        const char* reason;
    };
    // Each `reason` must appear in the log. The flipped byte and the cut leave the stored checksum
    // as it was or cut it off, so the sum no longer fits. The last two cases write a new checksum,
    // so the version and the tile header are what gets refused.
    const Case cases[] = {
        {"missing", nullptr, "there is no bake"},
        {"one byte flipped", [](std::string& b) { b[b.size() / 2] ^= 0x40; }, "checksum does not match"},
        {"cut short", [](std::string& b) { b.resize(b.size() / 3); }, "checksum does not match"},
        {"not a bake", [](std::string& b) { b.replace(0, 8, "SDNAVXX9"); }, "not a navigation bake"},
        {"another version",
         [](std::string& b) {
             // The first 8 bytes are the file's marker, so byte 8 is where the version begins.
             b[8] = 99;
             // The sum covers everything but the last 8 bytes, which hold the sum itself.
             const std::uint64_t sum = fnv(b, b.size() - 8);
             std::memcpy(b.data() + b.size() - 8, &sum, 8);
         },
         "format version 99"},
        {"a tile claiming more polygons than it holds, its checksum made to match",
         [](std::string& b) {
             // The first tile's header: Detour's magic, then version, x, y, layer, user id, polyCount.
             const std::size_t tile = b.find("VAND");
             // Guards the write below: if the text were not found, the offset would be npos.
             ASSERT_NE(tile, std::string::npos);
             // 1 << 20 is 1048576 polygons, far more than a tile of this yard holds.
             const std::int32_t polygons = 1 << 20;
             // Six fields of 4 bytes come before polyCount, hence the offset of 24.
             std::memcpy(b.data() + tile + 24, &polygons, sizeof polygons);
             const std::uint64_t sum = fnv(b, b.size() - 8);
             std::memcpy(b.data() + b.size() - 8, &sum, 8);
         },
         "a tile's header claims more than the tile holds"},
    };
    bake(10);
    // Each case damages a new copy of these bytes, so faults do not add up, and the case after
    // "missing" has its file written anew.
    const std::string good = readBytes(folder / "Yard.nav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.damage) {
            std::string bytes = good;
            c.damage(bytes);
            std::ofstream(folder / "Yard.nav", std::ios::binary) << bytes;
        } else {
            fs::remove(folder / "Yard.nav");
        }
        // A scene without navigation in between, so nothing of the last mesh is left to take.
        ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [] })", nullptr, "Empty"));
        system->cache().clear();
        world.log().clear();
        ASSERT_TRUE(world.loadScene(yard(10), nullptr, "Yard"));
        // Built equals total: not a single tile was taken from the damaged file, even where only
        // one byte of it was wrong.
        EXPECT_EQ(system->lastBuildStats().built, system->lastBuildStats().tiles);
        EXPECT_TRUE(world.log().contains(c.reason));
        EXPECT_EQ(nav::calculatePath({0, 0, -20}, {0, 0, 20}).status, nav::NavMeshPathStatus::PathComplete);
    }
}

TEST_F(NavBake, ScenesWithoutAFileOfTheirOwnExpectNoBake) {
    // The folder has a Yard.json but no MadeInCode.json, so the same yard under this name is built
    // without a complaint about a missing bake.
    ASSERT_TRUE(world.loadScene(yard(10), nullptr, "MadeInCode"));
    EXPECT_GT(system->lastBuildStats().built, 0);
    EXPECT_FALSE(world.log().contains("Navigation of scene"));
}

} // namespace
