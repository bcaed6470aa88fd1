/*
 * Grows a mesh triangle by triangle or by whole transformed meshes, leaving the bounds untouched
 * until updateBounds() is called.
 */
#include "platform/mesh/MeshData.h"

#include <algorithm>

namespace mesh {

void MeshData::updateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = engine::Vector3(0);
        return;
    }
    // Starting from a real point keeps the origin out of the box when the mesh lies away from it.
    boundsMin = boundsMax = positions.front();
    for (const engine::Vector3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

void MeshData::addFlatTriangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                               const engine::Color& color) {
    const engine::Vector3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    // Tested before the division by length; callers cannot assume that a triangle was added.
    if (length < 1e-12f) return; // degenerate: nothing to see
    const engine::Vector3 normal = cross / length;
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (const engine::Vector3* p : {&a, &b, &c}) {
        positions.push_back(*p);
        normals.push_back(normal);
        colors.push_back(color);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void MeshData::append(const MeshData& other, const engine::Matrix4& transform) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // Keeps normals perpendicular to their faces under uneven scaling, so the matrix must be
    // invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(engine::Vector3(transform * glm::vec4(other.positions[i], 1)));
        normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
        colors.push_back(other.colors[i]);
    }
    // The other mesh counts from 0: with 12 vertices already here, its index 2 becomes 14.
    for (std::uint32_t index : other.indices)
        indices.push_back(base + index);
}

} // namespace mesh
