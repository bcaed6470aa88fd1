/*
 * Builds triangle lists for a box and a capsule, and copies such lists into a larger mesh through
 * a matrix. The functions only append: each takes the current vertex count as its base and adds it
 * to its own indices, so several shapes can share one pair of vectors.
 */
#include "platform/physics/ShapeMesh.h"

#include <cmath>

namespace physics::detail {

void appendTransformed(const std::vector<engine::Vector3>& local, const std::vector<int>& localIndices,
                       const engine::Matrix4& toWorld, std::vector<engine::Vector3>& vertices,
                       std::vector<int>& indices) {
    // Taken before the loop grows `vertices`: with 8 vertices already there, local index 3 becomes
    // 11. `local` must not be `vertices` itself, as push_back could invalidate the loop.
    int base = static_cast<int>(vertices.size());
    for (const auto& v : local)
        vertices.push_back(engine::Vector3(toWorld * engine::Vector4(v, 1.0f)));
    for (int i : localIndices)
        indices.push_back(base + i);
}

void boxMesh(const engine::Vector3& h, std::vector<engine::Vector3>& vertices, std::vector<int>& indices) {
    int base = static_cast<int>(vertices.size());
    // Bits 0, 1 and 2 of the index pick the signs of x, y and z, so corner 5 (binary 101) is (h.x,
    // -h.y, h.z). The face table depends on this numbering.
    for (int i = 0; i < 8; ++i)
        vertices.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Two triangles per face, wound outwards.
    static const int faces[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    for (int i : faces)
        indices.push_back(base + i);
}

void capsuleMesh(float radius, float cylinder, std::vector<engine::Vector3>& vertices,
                 std::vector<int>& indices) {
    constexpr int slices = 12;
    constexpr int rings = 6; // per half sphere
    int base = static_cast<int>(vertices.size());
    float half = cylinder * 0.5f;
    // Rings from the top pole to the bottom pole; the two equators are split by the cylinder.
    std::vector<float> heights, radii;
    for (int r = 0; r <= rings; ++r) {
        float a = (static_cast<float>(r) / rings) * 1.5707963f;
        heights.push_back(half + radius * std::cos(a));
        radii.push_back(radius * std::sin(a));
    }
    // Both loops include r = rings, so the equator appears twice: 7 + 7 = 14 rings, or 168
    // vertices. The band between the two equators forms the cylinder's side.
    for (int r = rings; r >= 0; --r) {
        float a = (static_cast<float>(r) / rings) * 1.5707963f;
        heights.push_back(-half - radius * std::cos(a));
        radii.push_back(radius * std::sin(a));
    }
    int ringCount = static_cast<int>(heights.size());
    for (int r = 0; r < ringCount; ++r)
        for (int s = 0; s < slices; ++s) {
            float a = (static_cast<float>(s) / slices) * 6.2831853f;
            vertices.emplace_back(radii[r] * std::cos(a), heights[r], radii[r] * std::sin(a));
        }
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int s = 0; s < slices; ++s) {
            int a = base + r * slices + s;
            // The modulo joins slice 11 back to slice 0, closing the surface without a duplicate
            // column of vertices.
            int b = base + r * slices + (s + 1) % slices;
            int c = a + slices;
            int d = b + slices;
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
}

} // namespace physics::detail
