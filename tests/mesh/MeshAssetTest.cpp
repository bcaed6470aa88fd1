// Mesh assets: what each kind of part makes, the errors bad data gets, and the game's own meshes.

#include "platform/mesh/MeshAsset.h"
#include "platform/engine/Assets.h"
#include "platform/mesh/MeshLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using nlohmann::json;

// Wraps the parts in the smallest valid asset. If the build fails, the error is reported as a test
// failure and an empty mesh comes back, so the caller's own checks still run.
mesh::MeshData build(const json& parts) {
    std::string error;
    auto mesh = mesh::MeshAsset::build(json{{"format", 1}, {"parts", parts}}, "meshes/Test.json", error);
    EXPECT_TRUE(mesh) << error;
    return mesh ? *mesh : mesh::MeshData{};
}

// The error text for data that must be refused; data that builds after all is itself a test
// failure.
std::string errorOf(const json& data) {
    std::string error;
    EXPECT_FALSE(mesh::MeshAsset::build(data, "meshes/Bad.json", error));
    return error;
}

// Every triangle's normal points away from the mesh's centre (closed convex shapes).
void expectFacingOutwards(const mesh::MeshData& m) {
    const engine::Vector3 centre = (m.boundsMin + m.boundsMax) * 0.5f;
    // Three indices make one triangle, so t / 3 is the triangle's number.
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const auto& a = m.positions[m.indices[t]];
        const auto& b = m.positions[m.indices[t + 1]];
        const auto& c = m.positions[m.indices[t + 2]];
        // The cross product follows the order of the corners, so it tells which way the triangle
        // is wound. For a triangle without area it is zero, which fails the strict check below.
        const engine::Vector3 n = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0) << "triangle " << t / 3;
        // The normal stored at the first corner must agree with the winding; the two could
        // otherwise differ and the shape would be lit from the wrong side.
        EXPECT_NEAR(glm::dot(glm::normalize(n), m.normals[m.indices[t]]), 1.0f, 1e-4f);
    }
}

TEST(MeshAsset, EachKindMakesAClosedOutwardFacingShapeOfItsSize) {
    struct Case {
        const char* what;
        json part;
        std::size_t triangles;
        engine::Vector3 size;
    };
    // The triangle counts follow from the shapes. A box has 6 faces of 2; a bevel adds 2 for each
    // of the 12 edges and 1 for each of the 8 corners. A wedge has 3 rectangles and 2 triangular
    // ends: 6 + 2 = 8. A cylinder of 6 segments has 12 on its side and 6 on each cap. It has
    // corners on the x axis, so it is 2 wide there but only 2 x cos 30° = 1.732 along z.
    const Case cases[] = {
        {"box", {{"kind", "box"}, {"size", {2, 1, 3}}}, 12, {2, 1, 3}},
        {"bevelled box", {{"kind", "box"}, {"size", {2, 1, 3}}, {"bevel", 0.1}}, 12 + 24 + 8, {2, 1, 3}},
        {"wedge", {{"kind", "wedge"}, {"size", {4, 2, 3}}}, 8, {4, 2, 3}},
        {"cylinder",
         {{"kind", "cylinder"}, {"radius", 1}, {"height", 2}, {"segments", 6}},
         24,
         {2, 2, 2 * 0.866f}},
        {"extrude",
         {{"kind", "extrude"}, {"profile", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}}, {"depth", 3}},
         12,
         {2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const mesh::MeshData m = build(json::array({c.part}));
        EXPECT_EQ(m.triangleCount(), c.triangles);
        // The size comes from the stored bounds, so bounds that do not fit the part's size fail
        // here.
        const engine::Vector3 size = m.boundsMax - m.boundsMin;
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
        expectFacingOutwards(m);
    }
}

TEST(MeshAsset, AConcaveProfileIsCutIntoEarsWithoutCoveringItsNotch) {
    // An L: the notch at (1..2, 1..2) stays empty.
    const mesh::MeshData m =
        build(json::array({{{"kind", "extrude"},
                            {"profile", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
                            {"depth", 1}}}));
    // A profile of 6 points is cut into 6 - 2 = 4 triangles on each of the two caps, and each of
    // its 6 edges becomes a wall of 2: 8 + 12 = 20.
    EXPECT_EQ(m.triangleCount(), 4u * 2 + 6 * 2);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const engine::Vector3 centre =
            (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] + m.positions[m.indices[t + 2]]) /
            3.0f;
        // The notch's own walls lie at exactly x = 1 or y = 1, so the margin of 0.01 lets them
        // pass while a cap triangle centred inside the notch fails.
        EXPECT_FALSE(centre.x > 1.01f && centre.y > 1.01f) << "a cap triangle covers the notch";
    }
}

TEST(MeshAsset, PartsArePlacedRepeatedAndColouredPerVertex) {
    // Two parts in one asset: a plank that is turned, repeated and tinted, then a bare triangle
    // with a colour for each vertex. The triangle lies within the planks' extent along z, so the
    // bounds checked there are those of the planks.
    const mesh::MeshData m = build(json::array({{{"kind", "plank"},
                                                 {"size", {1, 0.1, 0.2}},
                                                 {"position", {0, 1, 0}},
                                                 {"rotation", {0, 90, 0}},
                                                 {"repeat", {{"count", 3}, {"offset", {0, 0, 1}}}},
                                                 {"color", {0.5, 0.4, 0.3}}},
                                                {{"kind", "triangles"},
                                                 {"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}},
                                                 {"indices", {0, 2, 1}},
                                                 {"colors", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}}}));
    // Turned a quarter, the 1 m plank runs along z; three of them, one metre apart.
    EXPECT_NEAR(m.boundsMin.z, -0.5f, 1e-3f);
    // The plank reaches 0.5 to both sides and its copies sit at z = 0, 1 and 2, so the row ends at
    // 2 + 0.5. The offset is therefore not turned along with the plank.
    EXPECT_NEAR(m.boundsMax.z, 2.5f, 1e-3f);
    // The plank is 0.1 thick and centred at y = 1, so its top is at 1 + 0.05.
    EXPECT_NEAR(m.boundsMax.y, 1.05f, 1e-3f);
    // The planks' colours vary a little around the part's colour, and the triangle keeps its own.
    EXPECT_NE(m.colors.front().r, m.colors[m.colors.size() - 4].r);
    // The variation is bounded: red stays within 0.05 of the part's 0.5.
    EXPECT_NEAR(m.colors.front().r, 0.5f, 0.05f);
    // Parts are appended in order, so the triangle owns the last three vertices, and the fourth
    // from the end belongs to the last plank.
    const std::size_t last = m.colors.size() - 3;
    // Vertices in the triangle's order (0, 2, 1), each with its own colour.
    EXPECT_EQ(m.colors[last].r, 1.0f);
    EXPECT_EQ(m.colors[last + 1].b, 1.0f);
    EXPECT_EQ(m.colors[last + 2].g, 1.0f);
    // In the order 0, 2, 1 the edges are (0, 0, 1) and (1, 0, 0), whose cross product is (0, 1,
    // 0): the triangle faces up. The order 0, 1, 2 would face down.
    EXPECT_GT(m.normals[last].y, 0.99f);
}

TEST(MeshAsset, BadDataIsRefusedWithTheFilePartAndField) {
    // A valid part, used where the fault under test lies elsewhere in the asset.
    const json box = {{"kind", "box"}, {"size", {1, 1, 1}}};
    struct Case {
        json data;
        const char* expected;
    };
    // Each `expected` is a piece of the message, not the whole of it. Positions in messages count
    // from 0: "parts[1]" is the sphere after a good box, and "indices"[2] is the 5 in {0, 1, 5},
    // where 3 vertices allow 0 to 2. Two segments is just below the lowest count allowed.
    const Case cases[] = {
        {json{{"parts", {box}}}, "meshes/Bad.json: a mesh asset is an object with \"format\": 1"},
        {json{{"format", 1}, {"parts", json::array()}}, "\"parts\" must be a list of at least one part"},
        {json{{"format", 1}, {"parts", {box}}, {"extra", 1}}, "unknown key \"extra\""},
        {json{{"format", 1}, {"parts", {box, {{"kind", "sphere"}}}}},
         "parts[1] (sphere): unknown kind \"sphere\""},
        {json{{"format", 1}, {"parts", {{{"kind", "box"}}}}}, "parts[0] (box): missing \"size\""},
        {json{{"format", 1}, {"parts", {{{"kind", "box"}, {"size", {1, -1, 1}}}}}},
         "greater than 0 on every axis"},
        {json{{"format", 1},
              {"parts", {{{"kind", "cylinder"}, {"radius", 1}, {"height", 1}, {"segments", 2}}}}},
         "parts[0] (cylinder): \"segments\" must be a whole number from 3 to 64"},
        {json{{"format", 1},
              {"parts",
               {{{"kind", "triangles"},
                 {"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                 {"indices", {0, 1, 5}}}}}},
         "parts[0] (triangles): \"indices\"[2] = 5 is outside the 3 vertices"},
        {json{{"format", 1},
              {"parts",
               {{{"kind", "triangles"},
                 {"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                 {"indices", {0, 1}}}}}},
         "three indices per triangle"},
        {json{{"format", 1}, {"parts", {{{"kind", "triangles"}, {"indices", {0, 1, 2}}}}}},
         "missing \"vertices\""},
        {json{{"format", 1},
              {"parts",
               {{{"kind", "triangles"},
                 {"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                 {"indices", {0, 1, 2}},
                 {"colors", {{1, 0, 0}}}}}}},
         "\"colors\" must hold one colour per vertex (3)"},
        {json{{"format", 1}, {"parts", {{{"kind", "extrude"}, {"profile", {{0, 0}, {1, 1}}}, {"depth", 1}}}}},
         "\"profile\" must list at least 3 points"},
        {json{{"format", 1}, {"parts", {{{"kind", "box"}, {"size", {1, 1, 1}}, {"color", {1, 0}}}}}},
         "\"color\" must be a list of 3–4 numbers"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.data);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the file's name.
        EXPECT_EQ(error.rfind("meshes/Bad.json", 0), 0u) << error;
    }
}

TEST(MeshAsset, EveryMeshOfTheGameBuilds) {
    // This test reads the game's real content folder, so a new or edited mesh there is covered
    // without a change here.
    const engine::Assets assets(engine::Assets::defaultContentDir());
    const auto folder = assets.contentDir() / "meshes";
    int count = 0;
    // The iterator does not go into subfolders; only files directly in meshes/ are built.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string relative = "meshes/" + entry.path().filename().string();
        std::string error;
        auto data = assets.loadJson(relative, error);
        // A file that cannot be loaded ends the test at once, because its data is dereferenced
        // below. A mesh that fails to build is only noted, so one run lists all of those.
        ASSERT_TRUE(data) << error;
        auto mesh = mesh::MeshAsset::build(*data, relative, error);
        EXPECT_TRUE(mesh) << error;
        if (mesh) {
            EXPECT_GT(mesh->triangleCount(), 0u) << relative;
        }
        ++count;
    }
    // Without this, a folder with no mesh files would pass with nothing checked.
    EXPECT_GT(count, 0);
}

TEST(MeshLibrary, AMissingOrBadMeshIsNullAndNotRetried) {
    EXPECT_EQ(mesh::MeshLibrary::get("NoSuchMesh"), nullptr);
    // A name that leads out of the mesh folder is treated like a missing mesh, by get and by
    // exists alike.
    EXPECT_EQ(mesh::MeshLibrary::get("../escape"), nullptr);
    EXPECT_FALSE(mesh::MeshLibrary::exists("../escape"));
    auto barrel = mesh::MeshLibrary::get("Barrel");
    ASSERT_NE(barrel, nullptr);
    // A second request gives the very same mesh object, not another one built from the file.
    EXPECT_EQ(mesh::MeshLibrary::get("Barrel"), barrel);
}

} // namespace
