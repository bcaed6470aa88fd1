#pragma once

#include "platform/engine/Math.h"

#include <cstdint>
#include <vector>

namespace mesh {

// An indexed triangle mesh in its own space: positions, normals and a colour per vertex (as
// authored, sRGB), three indices per triangle, counter-clockwise seen from outside.
struct MeshData {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> indices;
    engine::Vector3 boundsMin{0};
    engine::Vector3 boundsMax{0};

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // Recomputes boundsMin/boundsMax from the positions.
    void updateBounds();
    // Appends a triangle with its own three vertices and its face normal (flat shading).
    void addFlatTriangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                         const engine::Color& color);
    // Appends `other` transformed by `transform` (normals by its inverse transpose).
    void append(const MeshData& other, const engine::Matrix4& transform);
};

} // namespace mesh
