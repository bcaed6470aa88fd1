/*
 * Generates the vertices and indices of the primitive shapes on the CPU. Box and plane are
 * assembled from quads; sphere, capsule and the cylinder's side come from lathe(), which turns a
 * profile around the Y axis. The helpers append to a MeshData, so indices are relative to the
 * whole mesh and vertexCount() must be read before a part adds its vertices. The order in which
 * corners are listed sets the winding.
 */
#include "app/window/MeshBuilder.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sundown::window {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

void vertex(MeshData& m, float x, float y, float z, float nx, float ny, float nz) {
    m.vertices.insert(m.vertices.end(), {x, y, z, nx, ny, nz});
}

// Relies on vertex() writing exactly six floats each time.
std::uint32_t vertexCount(const MeshData& m) {
    return static_cast<std::uint32_t>(m.vertices.size() / 6);
}

// Splits a quad along its a-c diagonal; the corners must run counter-clockwise as seen from
// outside.
void quad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

MeshData box() {
    MeshData m;
    const float h = 0.5f;
    // Each face: normal, and two axes spanning it (u × v = normal).
    const float faces[6][9] = {{1, 0, 0, 0, 0, -1, 0, 1, 0}, {-1, 0, 0, 0, 0, 1, 0, 1, 0},
                               {0, 1, 0, 1, 0, 0, 0, 0, -1}, {0, -1, 0, 1, 0, 0, 0, 0, 1},
                               {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, -1, 0, 0, 0, 1, 0}};
    for (const auto& f : faces) {
        const std::uint32_t base = vertexCount(m);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // Corner = (normal + cu·u + cv·v) · h. For the +X face, corner (-1, -1) gives (0.5, -0.5,
        // 0.5). Faces do not share vertices, since each needs its own flat normal, so the box has
        // 24.
        for (const auto& c : corners) {
            vertex(m, (f[0] + c[0] * f[3] + c[1] * f[6]) * h, (f[1] + c[0] * f[4] + c[1] * f[7]) * h,
                   (f[2] + c[0] * f[5] + c[1] * f[8]) * h, f[0], f[1], f[2]);
        }
        quad(m, base, base + 1, base + 2, base + 3);
    }
    return m;
}

// A surface of revolution around Y: rings from the bottom to the top, each a (radius, height,
// normal radius, normal height) profile point.
MeshData lathe(const std::vector<std::array<float, 4>>& profile, int segments) {
    MeshData m;
    for (const auto& p : profile) {
        // The first column is repeated at the full turn, so the last quad can use s + 1 without
        // wrapping round.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::cos(a), sz = std::sin(a);
            vertex(m, p[0] * cx, p[1], p[0] * sz, p[2] * cx, p[3], p[2] * sz);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // a and b lie on the lower ring, d and c above them. With 16 segments a row has 17
            // vertices, so r = 1, s = 2 gives a = 19, b = 20, c = 37, d = 36; the order a, d, c, b
            // faces outwards.
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row + 1, d = a + row;
            quad(m, a, d, c, b);
        }
    return m;
}

// Builds the profile from the south pole to the north. An even ring count puts one row exactly on
// the equator. With radius 0.5 and stretch 0.5 the capsule reaches from y = -1 to 1.
MeshData sphereLike(float radius, float stretch, int rings, int segments) {
    std::vector<std::array<float, 4>> profile;
    for (int r = 0; r <= rings; ++r) {
        const float phi = -pi / 2 + pi * static_cast<float>(r) / static_cast<float>(rings);
        const float ny = std::sin(phi), nr = std::cos(phi);
        // The capsule's two halves are pulled apart by `stretch` at the equator.
        const float offset = r * 2 < rings ? -stretch : (r * 2 > rings ? stretch : 0);
        profile.push_back({radius * nr, radius * ny + offset, nr, ny});
        // The equator row is doubled, at -stretch and +stretch, and the band between the two
        // becomes the capsule's straight side. With 8 rings that makes 10 profile points, against
        // 9 for the sphere.
        if (stretch > 0 && r * 2 == rings) {
            profile.back()[1] = -stretch;
            profile.push_back({radius, stretch, 1, 0});
        }
    }
    return lathe(profile, segments);
}

// Adds a flat cap of radius 0.5 with its own rim vertices, because the side's rim normals point
// outwards, not along Y. The sign of ny also picks the winding, so the cap faces the way its
// normal points.
void disc(MeshData& m, float y, float ny, int segments) {
    const std::uint32_t centre = vertexCount(m);
    vertex(m, 0, y, 0, 0, ny, 0);
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
        vertex(m, 0.5f * std::cos(a), y, 0.5f * std::sin(a), 0, ny, 0);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        if (ny > 0)
            m.indices.insert(m.indices.end(), {centre, centre + s + 2, centre + s + 1});
        else
            m.indices.insert(m.indices.end(), {centre, centre + s + 1, centre + s + 2});
    }
}

MeshData cylinder() {
    const int segments = 16;
    MeshData m = lathe({{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}, segments);
    disc(m, 1, 1, segments);
    disc(m, -1, -1, segments);
    return m;
}

MeshData plane() {
    MeshData m;
    vertex(m, -5, 0, -5, 0, 1, 0);
    vertex(m, 5, 0, -5, 0, 1, 0);
    vertex(m, 5, 0, 5, 0, 1, 0);
    vertex(m, -5, 0, 5, 0, 1, 0);
    // Listed as 0, 3, 2, 1 so that the face points up, in line with the normals.
    quad(m, 0, 3, 2, 1);
    return m;
}

} // namespace

MeshData MeshBuilder::build(render::PrimitiveMesh mesh) {
    switch (mesh) {
    case render::PrimitiveMesh::Box:
        return box();
    case render::PrimitiveMesh::Sphere:
        return sphereLike(0.5f, 0, 8, 16);
    case render::PrimitiveMesh::Capsule:
        return sphereLike(0.5f, 0.5f, 8, 16);
    case render::PrimitiveMesh::Cylinder:
        return cylinder();
    case render::PrimitiveMesh::Plane:
        return plane();
    }
    // Reached for a value outside the listed enumerators, which is drawn as a box.
    return box();
}

} // namespace sundown::window
